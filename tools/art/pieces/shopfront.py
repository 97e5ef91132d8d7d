"""The shop from the street, with all its regulars, 1080 x 980. The street begins at y 790."""

from palette import CREAM, GOLD, INK, RED, WALL, WOOD, WOOD_DARK, shade, tint
from pieces.cast import BEAR, CAT, FOX, FROG, KOALA, PENGUIN, RABBIT, SHEEP
from pieces.curves import cord
from pieces.faces import AMAZED, CONTENT, HAPPY, LAUGHING, SLURPING
from pieces.figure import AT_CHEST, CHEERING, IN_LAP, OFFERING, ON_HIP, WAVING, Pose, coin, figure
from pieces.props import (BLUE, GREEN, NOODLE, PARTY, PINK, chopsticks, cup_face, lantern, noodle_cup, potted_plant,
                          sealed_cup)
from svg import circle, clipped, ground_shadow, line, path, place, rect

TILES = "#4fa8a0"


def _roof():
    shape = "M190 208H890Q930 300 1010 318Q1014 346 984 348H96Q66 346 70 318Q150 300 190 208Z"
    rows = "".join(f"M{40 + 26 * (row % 2)} {236 + 34 * row}" + "q26 30 52 0" * 19 for row in range(3))
    return (path(shape, TILES) + clipped(path(shape), line(rows, shade(TILES, 0.3), 4)) + path(shape, stroke_width=6)
            + rect(168, 192, 744, 28, 14, tint(TILES)) + rect(72, 330, 936, 24, 12, WOOD_DARK))


def _awning():
    return "".join(path(f"M{170 + 74 * i} 352h74v50a37 30 0 0 1-74 0Z", CREAM if i % 2 else RED) for i in range(10))


def _inside():
    shelf = (rect(200, 484, 680, 12, 4, WOOD_DARK, stroke_width=4)
             + "".join(sealed_cup(240 + 60 * i, 482, PARTY[i % len(PARTY)], 0.58) for i in range(11)))
    slurp = "".join(cord(f"M{540 + side * 3} 578q{side * 4 - 6} 26 {side * 6} 46", NOODLE, 5) for side in (-1, 1))
    return (rect(190, 360, 700, 320, fill="#ffe9a8") + shelf
            + rect(193, 360, 694, 320, fill="#ffe9a8", stroke="none", opacity=0.5)
            + place(318, 712, figure(KOALA, Pose(AT_CHEST, AT_CHEST, tilt=-5), CONTENT))
            + place(540, 712, figure(BEAR, Pose(CHEERING, AT_CHEST), SLURPING), scale=1.05)
            + place(762, 712, figure(SHEEP, Pose(AT_CHEST, AT_CHEST, tilt=6), AMAZED))
            + rect(166, 668, 748, 28, 10, WOOD) + slurp
            + noodle_cup(318, 680, 0.46, PINK) + noodle_cup(540, 680, 0.46) + noodle_cup(762, 680, 0.46, GREEN))


def _building():
    planks = "".join(f"M{x} 700V816" for x in range(206, 900, 56))
    return (ground_shadow(540, 822, 470, 26) + rect(140, 340, 800, 480, fill=WALL) + _inside()
            + rect(176, 696, 728, 124, fill=WOOD_DARK) + line(planks, shade(WOOD_DARK, 0.25), 4)
            + rect(132, 340, 44, 484, 6, WOOD) + rect(904, 340, 44, 484, 6, WOOD) + _awning() + _roof())


def _sparrow(x, y, flip=False):
    return place(x, y, line("M-5 0v-8M5 0v-8", width=3), path("M17-34l12 5l-12 5Z", GOLD, stroke_width=3),
                 path("M-34-36L-17-29C-16-50 20-50 20-26C20-2-26 0-34-36Z", CREAM, stroke_width=4),
                 path("M-16-26Q-4-32 2-24Q-6-10-16-26Z", WOOD_DARK, stroke_width=3),
                 circle(9, -32, 2.8, INK, stroke="none"),
                 flip=flip)


def _standing(x, y, character, pose, expression=HAPPY, flip=False):
    return ground_shadow(x, y, 68, 12) + place(x, y, figure(character, pose, expression), flip=flip, scale=1.04)


def shopfront():
    return (_building() + lantern(86, 354, 1.05) + lantern(994, 354, 1.05)
            + chopsticks(560, 104, -20, 1.35) + noodle_cup(540, 262, 1.55, RED, cup_face())
            + place(800, 212, figure(CAT, Pose(WAVING, IN_LAP, "sitting", 8), LAUGHING), scale=0.8)
            + _sparrow(262, 192) + _sparrow(330, 192, flip=True) + potted_plant(540, 850, 0.9)
            + _standing(128, 944, FROG, Pose(CHEERING, CHEERING, "leaping", -6), LAUGHING)
            + _standing(384, 960, RABBIT, Pose(ON_HIP, OFFERING, tilt=-5, holding=place(74, 4, coin())))
            + _standing(690, 960, PENGUIN, Pose(AT_CHEST, AT_CHEST, "stepping", 5, sealed_cup(0, 64, BLUE, 0.8)))
            + _standing(942, 944, FOX, Pose(WAVING, ON_HIP, tilt=5)))
