"""The five styles of shop sign. All leave x 80 to 400, y 57 to 133 plain for the name."""

from palette import BLUSH, GOLD, INK, ORANGE, RED, WHITE, WOOD_DARK, shade, tint
from pieces.curves import tube
from pieces.ornaments import LEAF_GREEN, PINK, SKY, blossom, leaf, noodle_bowl, rounded_box, shaded
from svg import Sprite, circle, ellipse, flat, line, path, place, rect

WIDTH, HEIGHT = 480, 170


def mirrored(left):
    return left + place(WIDTH, 0, left, flip=True)


def board(d, colour, *details):
    return place(0, 7, path(d, INK, stroke="none", opacity=0.14)) + shaded(d, colour, *details)


def cords():
    return mirrored(tube("M120 10V44", WOOD_DARK, 3, 3) + circle(120, 11, 7, GOLD, stroke_width=3.5))


def lacquer():
    tiles = "".join(f"M{x} 12l{(x - 240) / 40} 24" for x in range(64, 420, 32))
    roof = shaded("M44 8H436Q448 26 474 26Q472 42 450 42H30Q8 42 6 26Q32 26 44 8Z", "#4f8f8a",
                  line(tiles, "#3b6d6a", 3))
    curl = line("M66 108H48V82H66V96H57", GOLD, 4)
    trim = rect(36, 52, 408, 90, 10, stroke=GOLD, stroke_width=3.5)
    return board(rounded_box(22, 30, 436, 128, 20), "#b53d2e", trim, mirrored(curl)) + roof


def wood():
    colour = "#fce8c2"
    plank = ("M28 34Q240 24 454 34Q472 38 468 66L456 76L470 84Q474 150 452 156"
             "Q240 162 26 156Q8 152 10 118L24 110L9 100Q6 38 28 34Z")
    grain = line("M120 50Q220 44 300 50M330 51H420M56 139Q130 135 200 140M240 141H350", shade(colour, 0.16), 3)
    sprig = "".join(place(0, 0, leaf(40, 18, tint(LEAF_GREEN, light)), rotate=angle)
                    for angle, light in ((-70, 0), (70, 0.1), (0, 0.3)))
    nails = flat(*(circle(x, y, 4, shade(colour, 0.5)) for x, y in ((440, 54), (36, 136))))
    return (cords() + board(plank, colour, line(plank, WOOD_DARK, 20), grain, nails) + place(48, 54, sprig, rotate=-30)
            + place(432, 124, noodle_bowl(), scale=0.58, rotate=8))


def blossoms():
    twig = tube("M14 112Q30 48 108 34", WOOD_DARK, 4, 3) + "".join(
        place(x, y, blossom(colour, stroke_width=3), scale=scale, rotate=x)
        for x, y, scale, colour in ((24, 88, 0.8, WHITE), (90, 34, 0.8, WHITE), (48, 50, 1.2, PINK)))
    inside = rect(32, 46, 416, 96, 48, "#fff0f0", stroke=WHITE, stroke_width=4)
    return cords() + board(rounded_box(16, 32, 448, 126, 63), PINK, inside) + twig + place(WIDTH, 180, twig, rotate=180)


def waves():
    surf = path("M0 146" + "q15 -14 30 0q15 10 30 0" * 8 + "V170H0Z", SKY, stroke=WHITE, stroke_width=4)
    fish = (path("M12 0L30 -13V13Z", ORANGE, stroke_width=4) + ellipse(-4, 0, 22, 15, ORANGE, stroke_width=4)
            + flat(circle(-14, -3, 3, INK)) + line("M-3 -7Q2 0 -3 7", width=3))
    buoy = (circle(0, 0, 21, stroke_width=21) + circle(0, 0, 21, stroke=WHITE, stroke_width=13)
            + circle(0, 0, 21, stroke=RED, stroke_width=13, stroke_dasharray="16.5", stroke_linecap="butt"))
    spray = "".join(circle(x, y, r, WHITE, stroke=SKY, stroke_width=2.5) for x, y, r in ((420, 68, 6), (436, 52, 4)))
    return (cords() + board(rounded_box(14, 32, 452, 126, 34), "#e3f3fb", surf, spray)
            + place(40, 56, buoy) + place(436, 108, fish, rotate=35))


def cat():
    colour = "#fff3d6"
    ear = path("M30 66Q26 22 40 8Q74 14 98 40Z", ORANGE) + path("M44 44Q42 30 47 23Q62 28 72 40Z", BLUSH, stroke="none")
    stripes = line("M216 30V46M240 30V50M264 30V46", ORANGE, 11)
    whiskers = ellipse(58, 118, 16, 10, BLUSH, stroke="none") + line("M5 84L42 92M5 110L36 106", width=4)
    paw = ellipse(126, 151, 27, 15, WHITE) + line("M118 155V164M134 155V164", width=3)
    return (mirrored(ear) + board(rounded_box(18, 32, 444, 122, 54), colour, stripes)
            + mirrored(whiskers + paw + line("M44 80Q55 66 66 80"))
            + line("M226 139Q233 147 240 138Q247 147 254 139", width=3.5))


def sprites():
    for name, sign in (("lacquer", lacquer), ("wood", wood), ("blossom", blossoms), ("waves", waves), ("cat", cat)):
        yield Sprite(f"shop/sign_{name}", WIDTH, HEIGHT, sign())
