"""Eight moments from the shop's life, each 500 x 460. One colour rules each, so that they differ even as thumbnails."""

from dataclasses import replace

from palette import CREAM, GOLD, INK, RED, TEAL, WHITE, WOOD, WOOD_DARK
from pieces.cast import BEAR, CAT, FOX, FROG, KOALA, PENGUIN, RABBIT, SHEEP, flower
from pieces.curves import cord, puff
from pieces.faces import AMAZED, ASLEEP, CONTENT, LAUGHING, SCORCHED, SLURPING, drop
from pieces.figure import AT_CHEST, CHEERING, IN_LAP, OFFERING, ON_HIP, REACHING, WAVING, Pose, figure, head
from pieces.props import (BLUE, GREEN, NOODLE, PINK, backdrop, bunting, chopsticks, cloud, cup_back, cup_face,
                          cup_front, fish_cake, love, noodle_cup, scatter, sealed_cup, sparkle, steam, sunburst, table)
from svg import circle, clipped, ellipse, ground_shadow, group, line, patch, path, place, rect

WIDTH, HEIGHT = 500, 460


def _wash(*colours):
    return backdrop("wash", WIDTH, HEIGHT, *colours)


def first_slurp():
    strands = "".join(cord(f"M{250 + side * 4} 240C{262 + side * 12} 280 {232 + side * 14} 310 {250 + side * 17} 370",
                           NOODLE, 7) for side in (-1, 1, 0))
    pose = Pose(WAVING, OFFERING, holding=chopsticks(-22, 20, 4, 0.9))
    return (_wash("#ffd66e", "#ffe6a0") + sunburst(250, 230, "#fff0bd") + bunting(-10, 510, 0, 14, 9)
            + place(250, 440, figure(BEAR, pose, SLURPING), scale=1.55)
            + table(384, WIDTH) + ground_shadow(250, 448, 84, 10) + strands + noodle_cup(250, 452, 0.8)
            + love(58, 160, 1.6, -15) + love(440, 160, 1.3, 15) + love(455, 250, 0.9, 20) + sparkle(50, 320, 1.2))


def rainy_day():
    canopy = "M-190 0C-180-130 180-130 190 0Q142-26 95 0Q48-26 0 0Q-48-26-95 0Q-142-26-190 0Z"
    umbrella = (line("M0-116V250", INK, 8) + path(canopy, RED)
                + path("M0-97Q-76-80-95 0Q-48-26 0 0ZM0-97Q76-80 95 0Q48-26 0 0Z", CREAM, stroke_width=4)
                + path("M0-97Q76-80 95 0Q48-26 0 0Z", GOLD, stroke_width=4))
    return (_wash("#7fb0dc", "#b9dcf0") + cloud(50, 70, 1.1, "#a5c8e8") + cloud(460, 50, 1, "#a5c8e8")
            + rect(-10, 372, 520, 100, fill="#7c9cc0")
            + scatter([line("M0 0l-6 20", WHITE, 4.5, opacity=0.8)], 8, 6, WIDTH, 400, turn=0)
            + ellipse(250, 424, 215, 26, "#c6e6f7", stroke="none")
            + line("M52 422q20 10 50 10M400 432q30-2 46-12", WHITE, 4)
            + place(262, 126, umbrella, rotate=3)
            + place(150, 424, figure(FROG, Pose(WAVING, REACHING, "stepping", tilt=4), LAUGHING), scale=1.15)
            + place(360, 426, figure(RABBIT, Pose(AT_CHEST, AT_CHEST, tilt=-6, holding=sealed_cup(0, 62, PINK, 0.8))),
                    scale=1.1) + drop(36, 388) + drop(468, 394))


def too_spicy():
    flame = (path("M0 0Q50-20 70-70Q84-52 82-38Q120-56 140-104Q158-70 146-40Q186-46 214-70Q214-20 176 6Q204 14 226 8"
                  "Q200 56 140 50Q150 66 166 74Q80 84 0 12Z", "#f0482f")
             + patch("M14 4Q70-4 112-48Q118-28 112-14Q150-12 176-30Q164 8 138 18Q152 28 166 28Q100 62 14 8Z", "#ffa53d")
             + patch("M20 6Q70 6 100-8Q98 8 90 14Q104 22 116 22Q70 36 20 6Z", "#fff0a0"))
    chilli = (line("M0-24q0-14 12-16", "#3f7457", 6)
              + path("M-12-22Q0-30 12-22Q18 20-22 36Q-6 10-12-22Z", RED, stroke_width=4))
    flushed = replace(FOX, markings=FOX.markings + ellipse(0, 34, 96, 40, RED, stroke="none", opacity=0.25))
    return (_wash("#ff9a76", "#ffc08a") + sunburst(170, 230, "#ffcfa0", 18)
            + place(168, 446, figure(flushed, Pose(CHEERING, ON_HIP, tilt=-9), SCORCHED), scale=1.5)
            + place(170, 252, flame, scale=1.3, rotate=3) + table(384, WIDTH)
            + ground_shadow(330, 447, 64, 10) + noodle_cup(330, 450, 0.62, "#9b3a6e")
            + place(442, 418, chilli, rotate=50) + place(110, 418, chilli, rotate=-70)
            + place(190, 428, chilli, rotate=80)
            + path(puff(330, 62, 26, 16, 7), WHITE, stroke_width=4)
            + path(puff(404, 48, 16, 11, 6), WHITE, stroke_width=4)
            + drop(26, 84, 1.4) + drop(280, 128, 1.2))


def blossom_picnic():
    petal = patch("M0-9Q10 0 0 9Q-8 0 0-9Z", "#f78fb0")
    blanket = "M60 350H440L510 446H-10Z"
    checks = line("M120 350L72 446M206 350L190 446M294 350L310 446M380 350L428 446M0 374H500M0 418H500", RED, 22,
                  opacity=0.35)
    crowns = "".join(path(puff(x, y, 120, 62, 11), colour) for x, y, colour in (
        (250, 10, "#f9a8c2"), (50, 40, "#ffc2d4"), (450, 50, "#ffc2d4")))
    return (_wash("#ffd9e4", "#fff0ee") + path("M-10 300Q130 250 280 290T510 280V470H-10Z", "#a9d98c")
            + path("M430 320Q446 200 410 110L380 70L396 60L440 104L460 60H490Q470 200 496 322Z", "#a8734f") + crowns
            + "".join(flower(x, y, 15) for x, y in ((40, 60), (116, 36), (240, 36), (390, 50), (462, 76), (300, 20)))
            + scatter([petal], 7, 5, WIDTH, 340) + path(blanket, WHITE) + clipped(path(blanket), checks)
            + place(142, 404, figure(RABBIT, Pose(CHEERING, IN_LAP, "sitting", tilt=6), LAUGHING), scale=1.22)
            + place(362, 404,
                    figure(SHEEP, Pose(IN_LAP, IN_LAP, "sitting", -7, noodle_cup(0, 76, 0.4, GREEN)), CONTENT),
                    scale=1.15)
            + noodle_cup(254, 440, 0.52, PINK) + steam(254, 352, 0.6))


def knitting():
    scarf = "M-30 30H30C36 80 50 104 110 96C150 92 160 100 166 124C120 128 110 140 70 136C-10 130-28 90-30 30Z"
    stitches = line("".join(f"M{x} {y}l5 6l5-6" for x in range(-32, 170, 13) for y in range(36, 140, 13)), "#d99a2f",
                    2.5)
    work = (path(scarf, NOODLE, stroke="none") + clipped(path(scarf), stitches) + path(scarf, stroke_width=4)
            + cord("M52 48L-46 18", RED, 3) + cord("M-52 48L46 18", RED, 3))
    chair = (rect(-112, -220, 224, 220, 70, "#f28b78") + rect(-112, -30, 224, 52, 18, "#f7a898")
             + rect(-136, -86, 46, 110, 22, "#ea7864") + rect(90, -86, 46, 110, 22, "#ea7864"))
    grip = ((58, 46), (40, 42))
    return (_wash("#a5dfcb", "#c9efdd")
            + line("".join(f"M{x} 0V380" for x in range(20, WIDTH, 58)), WHITE, 20, opacity=0.25)
            + rect(-10, 372, 520, 100, fill=WOOD) + ellipse(270, 424, 210, 28, "#b79ad8", stroke_width=4)
            + rect(28, 40, 78, 90, 8, WOOD_DARK) + rect(39, 51, 56, 68, 3, CREAM, stroke_width=3) + love(67, 86, 1.2)
            + place(280, 376, chair, scale=1.12)
            + place(280, 372, figure(KOALA, Pose(grip, grip, "sitting", -5, work), CONTENT), scale=1.32)
            + cord("M232 276C190 330 150 220 110 262S70 300 74 340", NOODLE, 6) + noodle_cup(76, 440, 0.72, BLUE))


def closing_time():
    zed = line("M-10-10H10L-10 10H10", "#fff3b8", 6)
    paws = "".join(ellipse(x, -94, 13, 10, CAT.fur, stroke_width=3.5) for x in (-34, 34))
    tail = cord("M64-104Q100-124 98-70Q94-44 108-36", "#f2a952", 11) + line("M98-48Q101-40 108-36", "#7d6558", 11)
    window = (rect(26, 28, 170, 190, 20, "#27306a", stroke=WOOD_DARK, stroke_width=12)
              + patch("M104 56A44 44 0 1 0 140 122A38 38 0 0 1 104 56Z", "#ffe98a")
              + sparkle(160, 66, 0.7) + sparkle(56, 180, 0.6) + sparkle(150, 170, 0.45))
    return (_wash("#3f4a8f", "#6664ac") + window + circle(270, 270, 190, "#fff3b8", stroke="none", opacity=0.13)
            + table(372, WIDTH) + rect(0, 372, WIDTH, 100, fill="#3f4a8f", stroke="none", opacity=0.3)
            + ground_shadow(264, 434, 140, 16)
            + place(264, 436, cup_back("#c9b394"), place(0, -138, head(CAT, ASLEEP), scale=0.84, rotate=-8),
                    cup_front(TEAL), paws, tail, scale=1.65)
            + place(412, 130, zed) + place(446, 88, zed, scale=1.3, rotate=12)
            + place(408, 46, zed, scale=0.8, rotate=-10)
            + fish_cake(62, 420, 1.1))


def snow_delivery():
    def fir(x, y, scale):
        return place(x, y, path("M0-150L40-84H22L56-30H34L70 20H-70L-34-30H-56L-22-84H-40Z", "#62ad9c"),
                     path("M0-150L28-104Q14-94 4-106Q-12-92-28-104Z", WHITE, stroke_width=4), scale=scale)

    tower = "".join(sealed_cup(128 + sway, -8 - 59 * i, colour, rotate=sway / 2)
                    for i, (sway, colour) in enumerate(((0, RED), (-2, GOLD), (-9, GREEN), (-21, PINK))))
    scarf = (path("M-30 6Q-70-14-112 2L-102 14L-112 28Q-70 10-30 22Z", RED, stroke_width=4)
             + path("M-40-2H40Q46 10 38 18Q0 32-38 18Q-46 10-40-2Z", RED, stroke_width=4))
    rider = figure(replace(PENGUIN, collar=scarf), Pose(CHEERING, REACHING, "sitting", -6), LAUGHING)
    sledge = (line("M-50 10V34M130 10V34", INK, 10) + cord("M-96 36H180Q216 34 208 2", RED, 8)
              + rect(-88, -8, 270, 20, 9, WOOD))
    return (_wash("#9fe0ee", "#e4f7fb") + fir(56, 260, 0.9) + fir(462, 350, 0.8)
            + path("M-10 270Q200 300 510 372V470H-10Z", WHITE)
            + line("M10 340l56 12M20 400l110 22M150 446l70 8", "#bfe3f2", 7)
            + scatter([circle(0, 0, 6, WHITE, stroke="none")], 7, 5, WIDTH, 330)
            + place(190, 358, sledge, tower, rider, scale=1.15, rotate=9)
            + path(puff(62, 378, 24, 14, 7), WHITE, stroke="#9fcfe4", stroke_width=4))


def masterpiece():
    easel = (cord("M0-150L-70 170M0-150L70 170", WOOD_DARK, 8) + rect(-92, -126, 184, 204, 8, WHITE)
             + circle(0, -24, 76, "#ffe6a0", stroke="none") + noodle_cup(0, 52, 0.82, RED, cup_face())
             + line("M-22-76c-10-10 10-18 0-30M8-78c-10-10 10-18 0-30", WOOD_DARK, 5)
             + rect(-104, 76, 208, 15, 6, WOOD))
    paints = (path("M-44 0C-44-34 44-34 44-4C44 10 24 2 20 14C10 30-44 26-44 0Z", WOOD, stroke_width=4)
              + group(*(circle(x, y, 6.5, colour) for x, y, colour in (
                  (-26, -6, RED), (-8, -14, GOLD), (12, -13, BLUE), (28, -7, GREEN))), stroke="none"))
    brush = cord("M70 12L112-30", WOOD_DARK, 4) + path("M108-34Q116-52 130-48Q130-32 116-26Z", RED, stroke_width=3.5)
    smudged = replace(SHEEP, markings=line("M-50 16l14-4", BLUE, 6))
    pose = Pose(IN_LAP, WAVING, tilt=5, holding=place(-44, 40, paints, rotate=-10) + brush)
    return (_wash("#c3a9ea", "#e6d9f8") + bunting(-10, 300, 0, 20, 5) + rect(-10, 366, 520, 100, fill="#f3dcb4")
            + ellipse(270, 436, 26, 7, RED, stroke="none") + ellipse(40, 420, 18, 6, BLUE, stroke="none")
            + ground_shadow(136, 430, 86, 12) + place(376, 240, easel, rotate=3, scale=1.05)
            + place(136, 430, figure(smudged, pose, AMAZED), scale=1.28)
            + sparkle(456, 56, 1.4) + sparkle(316, 64, 0.9) + sparkle(30, 110))


# Each with the one who stars in it.
SNAPSHOTS = ((first_slurp, BEAR), (rainy_day, FROG), (too_spicy, FOX), (blossom_picnic, RABBIT), (knitting, KOALA),
             (closing_time, CAT), (snow_delivery, PENGUIN), (masterpiece, SHEEP))
