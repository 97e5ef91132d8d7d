"""The counter and what stands on it: the hot-water machine, the lid rack, the serve buttons and the trays."""

from palette import BLUSH, CREAM, GOLD, INK, ORANGE, RED, TEAL, WHITE, WOOD, WOOD_DARK, mix, shade, tint
from pieces.curves import centred, gloss, heart_mark, strand
from pieces.ornaments import sparkle
from svg import Sprite, circle, clipped, ellipse, flat, ground_shadow, group, line, path, place, rect

STEEL = "#c9d3da"
TILE_WIDTH = 540


def counter_top():
    """Four planks. No grain crosses the tile's sides, so it repeats without a seam."""
    grain = mix(WOOD, WOOD_DARK, 0.3)
    planks = []
    for row, (lightness, x) in enumerate(((0, 30), (0.07, 250), (0.02, 110), (0.09, 190))):
        y = 80 * row
        planks += [rect(0, y, TILE_WIDTH, 81, 0, tint(WOOD, lightness), stroke="none"),
                   rect(0, y + 76, TILE_WIDTH, 3, 0, mix(WOOD, WOOD_DARK, 0.6), stroke="none"),
                   line(f"M{x} {y + 26}q60-7 120 0t110-2M{x + 70} {y + 52}q50 6 110-1m22 0h26", grain, 3)]
    return "".join(planks) + ellipse(440, 42, 17, 7, stroke=grain, stroke_width=3)


def counter_edge():
    bands = ((0, 30, tint(WOOD, 0.42)), (8, 4, tint(WOOD, 0.7)), (0, 5, INK), (28, 4, shade(WOOD_DARK, 0.3)),
             (32, 8, mix(WOOD, WOOD_DARK, 0.55)))
    return "".join(rect(0, y, TILE_WIDTH, height, 0, colour, stroke="none") for y, height, colour in bands)


def hot_water_machine():
    shell = "M-84-44H44Q50 10 46 62H-86Q-90 10-84-44Z"
    tap = (strand("M44-14H72Q86-14 86 0V6", STEEL, 14, edge_width=4.5) + rect(73, 4, 26, 11, 4, WHITE, stroke_width=4)
           + line("M68-26V-36") + circle(68, -41, 8, RED, stroke_width=4)
           + path("M86 24Q94 35 94 39A8 8 0 0 1 78 39Q78 35 86 24Z", "#a9e0f5", stroke_width=3))
    gauge = (rect(-74, -28, 20, 74, 10, WHITE, stroke_width=4) + rect(-69.5, -4, 11, 45, 5.5, "#7cc6ee", stroke="none"))
    face = place(-2, 6, circle(-19, 0, 4.5, INK, stroke="none"), circle(19, 0, 4.5, INK, stroke="none"),
                 line("M-7 5Q0 13 7 5", width=3.5), *(ellipse(x, 11, 8, 5, BLUSH, stroke="none") for x in (-28, 28)))
    lamps = "".join(circle(x, 43, 5, colour, stroke_width=3) for x, colour in ((-18, RED), (-2, GOLD), (14, TEAL)))
    return (ground_shadow(-4, 74, 106, 13) + tap + path(shell, CREAM)
            + clipped(path(shell), rect(32, -50, 30, 120, 0, shade(CREAM, 0.1), stroke="none")) + path(shell)
            + gauge + face + lamps + rect(-34, -84, 28, 18, 8, GOLD, stroke_width=4.5)
            + path("M-88-38Q-90-72-52-72H12Q50-72 48-38Z", RED) + gloss("M-74-52Q-70-61-52-61H-40", 5, 0.6)
            + rect(-94, 58, 196, 20, 9, RED) + line("M64 68H90", shade(RED, 0.4), 4))


def lid_rack():
    def lid(x, y):
        return place(x, y, circle(0, 0, 52, WHITE, stroke_width=4.5), circle(0, 0, 41, TEAL, stroke_width=3))

    front = place(-30, -16, path("M22-44L42-54Q52-52 50-42L44-24Z", RED, stroke_width=4), lid(0, 0),
                  circle(0, 0, 25, CREAM, stroke_width=3), place(0, 1, heart_mark(RED, stroke_width=4), scale=0.75),
                  gloss("M-31-12Q-27-25-15-30", 4))
    posts = [rect(x, -6, 16, 76, 7, WOOD_DARK) for x in (-100, 84)]
    return (ground_shadow(0, 66, 107, 11) + "".join(lid(x, -16) for x in (34, 13, -8)) + front
            + rect(-94, 26, 188, 36, 6, tint(WOOD_DARK, 0.2)) + line("M-70 39H-10M14 50H68", WOOD_DARK, 3)
            + "".join(posts))


def badge(colour, *drawing):
    return circle(0, 0, 40, tint(colour, 0.35), stroke_width=4.5) + group(*drawing, stroke_width=3.5)


def eat_in():
    return badge(ORANGE, line("M2-4L22-25M9-2L29-17", width=4), line("M-17-13q-5-5 0-9M-7-15q-5-5 0-11", width=3),
                 path("M-21 0Q-12-13 0-8Q14-11 21 0Z", GOLD), rect(-10, 22, 20, 7, 3, RED),
                 path("M-28-1H28Q26 24 0 24Q-26 24-28-1Z", WHITE), line("M-20 8H20", RED, 4))


def seal_go():
    return badge(TEAL, line("M-10-12C-12-34 12-34 10-12", width=4),
                 path("M-20-14H20L23 22Q23 26 19 26H-19Q-23 26-23 22Z", "#f6dcae"),
                 place(0, 7, heart_mark(RED, stroke_width=4.5), scale=0.58))


def serve_button(colour):
    return (rect(3, 16, 278, 117, 36, shade(colour, 0.26)) + rect(3, 3, 278, 116, 36, colour)
            + gloss("M18 34Q22 18 42 16M58 15H84", 5, 0.6))


def tray(name, width, cells, pitch, colour):
    well = tint(colour, 0.62)
    wells = [rect(x - 59, -56, 118, 112, 18, shade(colour, 0.12), stroke="none")
             + rect(x - 59, -52, 118, 108, 18, well, stroke="none")
             for x in (pitch * (cell - (cells - 1) / 2) for cell in range(cells))]
    return centred(f"counter/tray_{name}", width, 130,
                   rect(3 - width / 2, -62.5, width - 6, 125, 24, colour, stroke_width=4.5), *wells)


def candy(colour):
    twist = path("M20 0L44-21Q52-12 47-6Q53 0 47 6Q52 12 44 21Z", tint(colour, 0.5), stroke_width=4) + line(
        "M32-4L40-8M32 4L40 8", colour, 2.5)
    ball = ellipse(0, 0, 28, 25, colour)
    stripes = line("M-22-26Q-4-4-18 26M0-28Q18-4 4 28", CREAM, 7)
    return (twist + place(0, 0, twist, flip=True) + ball + clipped(ball, stripes)
            + ellipse(0, 0, 28, 25, stroke_width=4.5))


def candy_tray():
    dish = "#ffe08a"
    sweets = [place(x, y, candy(colour), rotate=turn, scale=0.88) for x, y, turn, colour in (
        (-56, -10, -24, "#62b4ea"), (58, -10, 22, "#7cc86e"), (0, 18, -4, "#f5699b"))]
    return (rect(-127, -62.5, 254, 125, 60, dish, stroke_width=4.5)
            + rect(-116, -53, 232, 106, 52, shade(dish, 0.12), stroke="none")
            + rect(-116, -48, 232, 101, 50, tint(dish, 0.6), stroke="none") + "".join(sweets)
            + flat(*(place(x, y, sparkle(size, ORANGE)) for x, y, size in ((0, -28, 12), (74, 32, 9), (-72, 34, 8)))))


def sprites():
    yield Sprite("counter/top", TILE_WIDTH, 320, counter_top())
    yield Sprite("counter/edge", TILE_WIDTH, 40, counter_edge())
    yield centred("counter/hot_water_machine", 230, 180, hot_water_machine())
    yield centred("counter/lid_rack", 220, 160, lid_rack())
    yield Sprite("counter/button_eat_in", 284, 136, serve_button(ORANGE))
    yield Sprite("counter/button_seal_go", 284, 136, serve_button(TEAL))
    yield centred("counter/service_eat_in", 88, 88, eat_in())
    yield centred("counter/service_seal_go", 88, 88, seal_go())
    yield tray("noodles", 528, 4, 128, "#c98558")
    yield tray("toppings", 528, 4, 128, "#8fc48f")
    yield tray("seasonings", 1064, 8, 131, "#f0c892")
    yield tray("wrappers", 796, 6, 130, "#d4b3d8")
    yield centred("counter/candy_tray", 260, 130, candy_tray())
    yield centred("counter/candy", 110, 70, candy("#f5699b"))
