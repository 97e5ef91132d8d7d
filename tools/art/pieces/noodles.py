"""The four noodles: `ICONS` are 110 square about their centres, `FILLINGS` fill a half of the cup."""

from math import cos, pi, sin

from palette import INK, RED, WHITE, mix, shade, tint
from pieces.curves import gloss, smooth, steps, strand
from svg import clipped, ellipse, line, path, place, rect

RAMEN = "#ffd95a"
UDON = "#fffaf0"
INSTANT = "#f2a444"
VERMICELLI = "#f1f7fb"
TOASTED = "#a85a1e"
VERMICELLI_LINE = "#93a9bd"


def _bed(colour):
    """What shows between the strands."""
    return ellipse(0, 16, 190, 74, colour, stroke="none")


def _ramen_icon():
    def hanging(x, length):
        top = -36 - x * 0.13
        waves = [(x + 6 * (-1) ** i, -8 + 12 * i) for i in range(length)]
        return strand(smooth([(x, top), (x, -20), *waves]), RAMEN, 9) + gloss(f"M{x - 1} {top + 1}v11", 3)

    sticks = strand("M-48-16L48-24", RED, 5), strand("M-48-26L48-41", RED, 5)
    return "".join((sticks[1], *(hanging(x, n) for x, n in ((-26, 5), (-13, 5), (0, 5), (13, 5), (26, 5))), sticks[0]))


def _ramen_nest(x, y, turn):
    """Wavy strands folded over one another."""
    edge = mix(TOASTED, INK, 0.45)
    arcs = []
    for radius in (50, 39, 28, 17):
        angles = steps(-0.12 * pi, 1.12 * pi, 7 + radius // 6)
        points = [((radius + 4.5 * (-1) ** i) * cos(a), -0.8 * (radius + 4.5 * (-1) ** i) * sin(a))
                  for i, a in enumerate(angles)]
        arcs.append(strand(smooth(points), RAMEN if radius % 2 else tint(RAMEN, 0.25), 7.5, edge, 2.4))
    return place(x, y, ellipse(0, -8, 46, 28, "#e3a52f", stroke="none"), *arcs, rotate=turn)


def _ramen_filling():
    nests = ((-36, -22, 8), (-104, -10, -16), (-152, 24, -34), (-18, 26, 18), (-80, 30, -4), (-120, 68, -12), (-42, 72, 6))
    return _bed("#e3a52f") + "".join(_ramen_nest(*nest) for nest in nests)


def _coil(radius, turns, squash, width, edge=INK, edge_width=3.5, tail=()):
    points = [((4 + (radius - 4) * t) * cos(2 * pi * turns * (t - 1) + pi / 2),
               (4 + (radius - 4) * t) * sin(2 * pi * turns * (t - 1) + pi / 2) * squash)
              for t in steps(0, 1, round(turns * 11))]
    d = smooth(points + list(tail))
    return (strand(d, "#ecd9b8", width, edge, edge_width)
            + place(-0.8, -1.6, line(d, UDON, width * 0.66)))


def _udon_icon():
    return place(0, -3, _coil(44, 2.1, 0.94, 15, edge_width=4, tail=((-22, 44), (-40, 40))))


def _udon_filling():
    edge = mix(INK, "#c9a878", 0.25)
    loose = [strand(d, UDON, 14, edge, 3) for d in (
        "M-186 10Q-150-46-84-50T10-58", "M-170 40Q-130 70-70 66T10 60", "M-150 6Q-100-40-50-10T10 20")]
    coils = [place(x, y, ellipse(0, 0, 42, 32, "#c9a878", stroke="none"),
                   _coil(47, 2.2, 0.8, 14, edge, 3, tail=((-26, 38), (-44, 28))), rotate=turn)
             for x, y, turn in ((-46, -24, 10), (-128, 6, -14), (-52, 36, -4))]
    return _bed("#c9a878") + "".join(loose + coils)


def _curls(x, y, count):
    return f"M{x} {y}" + "c7 0 12-13 7-13s0 13 7 13" * count


def _instant_block(columns, rows):
    """A cake of fried curls, with its side showing below."""
    width, height = 14 * columns + 16, 17 * rows + 10
    left, top = -width / 2, -height / 2 - 6
    curls = [_curls(left + 8, top + 20 + 17 * row, columns) for row in range(rows)]
    crimp = f"M{left + 12} {top + height + 6}" + "q3.5-4 7 0t7 0" * (columns - 1) + "q3.5-4 7 0"
    return (rect(left, top + 13, width, height, 16, mix(INSTANT, TOASTED, 0.55)) + line(crimp, INSTANT, 2.5)
            + rect(left, top, width, height, 16, INSTANT, stroke_width=4.5)
            + "".join(strand(d, "#ffd98a", 3, TOASTED, 1.6) for d in curls))


def _instant_filling():
    loose = [strand(_curls(-196 + 7 * (row % 2), -36 + 17 * row, 14), INSTANT, 4, shade(TOASTED, 0.3), 1.8)
             for row in range(8)]
    return (_bed("#c47c30") + clipped(ellipse(0, 16, 190, 74), *loose)
            + place(-84, 2, _instant_block(8, 5), rotate=-9, scale=0.98))


def _bundle():
    shape = "M-32-43Q0-54 32-43Q15-14 15 0Q15 14 34 43Q0 54-34 43Q-15 14-15 0Q-15-14-32-43Z"
    threads = "".join(f"M{x}-52Q{x * 0.4}-14 {x * 0.4} 0T{x * 1.05} 52" for x in steps(-28, 28, 8))
    return (path(shape, VERMICELLI) + clipped(path(shape), line(threads, VERMICELLI_LINE, 2))
            + path(shape, stroke_width=4.5) + rect(-20, -9, 40, 18, 7, RED, stroke_width=4) + gloss("M-12-3H2", 3, 0.6))


def _skein(x, y, turn):
    threads = "".join(f"M{-r} 10A{r} {r * 0.8} 0 0 1 {r} 10" for r in range(10, 56, 6))
    return place(x, y, path("M-58 10A58 47 0 0 1 58 10Q0 44-58 10Z", VERMICELLI, stroke="#6b7385", stroke_width=3),
                 line(threads, VERMICELLI_LINE, 1.8), line("M-30-14Q-16-28 4-27", WHITE, 4), rotate=turn)


def _vermicelli_filling():
    skeins = ((-34, -26, 8), (-108, -10, -18), (-152, 30, -30), (-14, 30, 20), (-112, 66, -6), (-38, 74, 6))
    return (_bed("#c3d0db") + "".join(_skein(*skein) for skein in skeins)
            + place(-82, 4, _bundle(), rotate=62, scale=1.02))


ICONS = {
    "noodle_ramen": _ramen_icon(),
    "noodle_udon": _udon_icon(),
    "noodle_instant_noodles": place(0, 0, _instant_block(5, 4), rotate=-7),
    "noodle_rice_vermicelli": place(0, 0, _bundle(), rotate=14, scale=0.96),
}

FILLINGS = {
    "noodle_ramen": _ramen_filling(),
    "noodle_udon": _udon_filling(),
    "noodle_instant_noodles": _instant_filling(),
    "noodle_rice_vermicelli": _vermicelli_filling(),
}
