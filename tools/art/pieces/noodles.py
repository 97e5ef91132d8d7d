"""The four noodles: `ICONS` are 110 square about their centres, `FILLINGS` fill a half of the cup."""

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
    def hanging(x):
        top = -36 - x * 0.13
        waves = [(x + 6 * (-1) ** i, -8 + 12 * i) for i in range(5)]
        return strand(smooth([(x, top), (x, -20), *waves]), RAMEN, 9) + gloss(f"M{x - 1} {top + 1}v11", 3)

    far_stick, near_stick = strand("M-46-26L46-41", RED, 5), strand("M-46-16L46-24", RED, 5)
    return far_stick + "".join(hanging(x) for x in steps(-27, 27, 5)) + near_stick


def _ramen_lock(x, y, turn):
    """Five long wavy strands that lie side by side in an arch."""
    edge = mix(TOASTED, INK, 0.35)
    strands = []
    for row in range(5):
        points = [(along, 11 * row + along * along / 170 + 5.5 * (-1) ** i)
                  for i, along in enumerate(steps(-84 + 5 * row, 84 - 5 * row, 12))]
        strands.append(strand(smooth(points), tint(RAMEN, 0.3 * (row % 2)), 8, edge, 2.3))
    return place(x, y, *strands, rotate=turn)


def _ramen_filling():
    locks = ((-50, -58, 0), (-124, -38, -24), (-26, -14, 22), (-112, 8, -8), (-44, 34, 6))
    return _bed("#e3a52f") + "".join(_ramen_lock(*lock) for lock in locks)


def _fat_noodle(d, edge=INK, edge_width=4):
    return strand(d, "#ecd9b8", 16, edge, edge_width) + place(-0.6, -2, line(d, UDON, 11))


def _udon_icon():
    """Folded to and fro, because a white coil would pass for the fish cake."""
    return place(0, 0, _fat_noodle("M-36 34C-33 14-38-4-36-22C-34-44-11-44-12-22C-13-6-11 8-12 22"
                                   "C-13 44 12 44 12 22C12 8 11-6 12-22C13-44 37-44 36-22C35-4 33 14 38 30"), rotate=10)


def _udon_filling():
    def fat(d):
        return _fat_noodle(d, mix(INK, "#c9a878", 0.4), 2.6)

    def fold(x, y, turn):
        bends = (f"M{-r - 6} 74Q{-r + 4} 34 {-r} 0A{r} {r} 0 0 1 {r} 0Q{r + 4} 34 {r - 6} 74" for r in (28, 9.5))
        return place(x, y, *map(fat, bends), rotate=turn)

    under = ("M-190 10Q-150-46-84-50T10-56", "M-176 30Q-130-30-70-30T10-36", "M-180 36Q-130 70-70 66T10 62",
             "M-170 14Q-120 56-60 44T10 40")
    folds = ((-62, -26, -72), (-134, 8, -58), (-58, 20, -48))
    return _bed("#c9a878") + "".join(map(fat, under)) + "".join(fold(*spot) for spot in folds)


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
