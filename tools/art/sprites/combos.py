"""The combo pictures: a number on a rosette, with more of a party round it at every step."""

from palette import CREAM, GOLD, INK, ORANGE, RED, TEAL, WHITE, shade, tint
from pieces.curves import tube
from pieces.ornaments import LEAF_GREEN, PINK, SKY, halo, heart, leaf, noodle_bowl, polar, sparkle, spiked, star
from svg import Sprite, circle, flat, line, pair, path, place, rect

WIDTH, HEIGHT = 480, 360
PARTY_COLOURS = (RED, GOLD, TEAL, PINK, SKY, ORANGE)
STEPS = (("5", TEAL), ("10", SKY), ("15", PINK), ("20", "#b79be6"), ("25+", RED))

# Each glyph is one noodle-thick stroke: (width, path about its centre).
GLYPHS = {
    "0": (96, "M0 -50C38 -50 38 50 0 50C-38 50 -38 -50 0 -50Z"),
    "1": (66, "M-16 -32L8 -50V50"),
    "2": (92, "M-26 -28C-22 -58 28 -58 26 -22C25 0 -8 22 -26 50H28"),
    "5": (92, "M24 -50H-18L-23 -6C4 -22 28 -6 28 18C28 52 -10 58 -26 40"),
    "x": (66, "M-14 6L14 36M14 6L-14 36"),
    "+": (66, "M-17 -8H17M0 -25V9"),
}


def lettering(text):
    strokes, x = [], -sum(GLYPHS[glyph][0] for glyph in text) / 2
    for glyph in text:
        width, d = GLYPHS[glyph]
        strokes.append((x + width / 2, d, 26 if glyph.isdigit() else 15))
        x += width
    layers = ((WHITE, 26, 3), (INK, 12, 6), (INK, 12, 0), (GOLD, 0, 0), (tint(GOLD, 0.65), -12, -2))
    return "".join(place(x, drop, line(d, colour, thickness + extra))
                   for colour, extra, drop in layers for x, d, thickness in strokes)


def rosette(colour, radius):
    return (path(spiked(14, radius + 16, radius - 14, 0.6), colour)
            + circle(0, 0, radius - 28, tint(colour, 0.4), stroke=CREAM, stroke_width=4, stroke_dasharray="10 12"))


def rays():
    ray = path("M0 0L-20 -214Q0 -226 20 -214Z", tint(GOLD, 0.35))
    return flat(*(place(0, 0, ray, rotate=angle) for angle in range(15, 360, 30)), opacity=0.85)


def confetti(count):
    shapes = (lambda colour: rect(-6, -11, 12, 22, 3, colour, stroke_width=3),
              lambda colour: circle(0, 0, 8, colour, stroke_width=3),
              lambda colour: tube("M-14 0Q-7 -12 0 0T14 0", colour, 5, 3))
    pieces = []
    for index in range(count):
        x, y = polar(182 + index * 17 % 32, index * 137.5 + 40)
        pieces.append(place(x * 1.38, y, shapes[index % 3](PARTY_COLOURS[index * 5 // 3 % 6]), rotate=index * 47))
    return "".join(pieces)


def laurel():
    return pair("".join(place(*polar(158, angle), leaf(66, 27, tint(LEAF_GREEN, 0.25 * (index % 2))), rotate=angle - 48)
                              for index, angle in enumerate(range(70, 160, 14))))


def ribbon_tails(colour):
    return pair(place(42, 100, path("M-30 0V112L0 92L30 112V0Z", shade(colour, 0.12)), rotate=-22))


def crown():
    jewels = "".join(circle(x, y, 8, RED, stroke_width=4) for x, y in ((-46, -34), (0, -48), (46, -34)))
    return path("M-36 10L-46 -32L-20 -14L0 -44L20 -14L46 -32L36 10Z", GOLD) + jewels


def picture(step, text, colour):
    radius = 138 + 7 * step
    behind = ((3, halo(236)), (3, rays()), (1, confetti(7 * step)), (2, ribbon_tails(colour)), (3, laurel()))
    stars = "".join(place(*polar(radius - 22, 180 - (index - step / 2) * 25), star(), scale=0.66)
                    for index in range(step + 1))
    in_front = ((0, place(0, 8 - radius, noodle_bowl(), scale=1.15, rotate=-6)),
                (4, place(-20, -186, crown(), scale=0.72, rotate=-16)),
                (0, pair(place(radius - 6, -radius + 30, sparkle(26, WHITE, stroke_width=4)))),
                (2, pair(place(radius + 66, -34, heart(), scale=0.7, rotate=16))),
                (4, pair(place(248, 128, star(), scale=0.85, rotate=14))))

    def reached(layers):
        return "".join(drawing for first_step, drawing in layers if step >= first_step)

    number = place(0, 0, lettering(text if "+" in text else "x" + text), scale=1.12 + 0.05 * step, rotate=-6)
    return reached(behind) + rosette(colour, radius) + reached(in_front) + stars + number


def sprites():
    for step, (text, colour) in enumerate(STEPS):
        drawing = place(WIDTH / 2, HEIGHT / 2, picture(step, text, colour), scale=0.75)
        yield Sprite(f"ui/combo_{text.rstrip('+')}", WIDTH, HEIGHT, drawing)
