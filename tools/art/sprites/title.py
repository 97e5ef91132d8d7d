"""The title screen, the logo, and the pictures for loading, for the finished game and for the application."""

from dataclasses import replace

from palette import CREAM, GOLD, INK, RED, TEAL, shade, tint
from pieces.cast import BEAR, CAT, FOX, FROG, KOALA, PENGUIN, RABBIT, SHEEP
from pieces.curves import puff
from pieces.faces import AMAZED, CONTENT, HAPPY, LAUGHING
from pieces.figure import AT_CHEST, CHEERING, HANGING, WAVING, Pose, figure, silhouette
from pieces.props import (NOODLE, PARTY, PINK, backdrop, chopsticks, cloud, cup_face, fish_cake, love, noodle_cup,
                          scatter, steam, sunburst)
from pieces.shopfront import shopfront
from svg import Sprite, circle, clipped, ground_shadow, group, line, patch, path, place, rect

# Each letter's strokes, and how far it hops off the line.
LETTERS = (("M78 92H204L80 262H206", 0),
           ("M384 146V262M384 204A56 58 0 1 0 384 205", 4),
           ("M452 146V262M452 204Q458 144 510 148", -4),
           ("M572 146V262M572 198Q580 144 622 144Q662 144 662 196V262", 4),
           ("M728 210H834C838 112 724 116 724 204C724 274 794 278 826 256", -4),
           ("M896 80V232Q896 264 924 260", 2))


def _logo():
    def strokes(colour, width, x=0, y=0):
        return "".join(place(x, y + hop, line(d, colour, width)) for d, hop in LETTERS)

    noodle = "M96 332" + "q30-26 60 0t60 0" * 6 + "q30-22 56-6"
    word = (strokes(INK, 54, y=9) + strokes(INK, 54) + strokes(RED, 39) + strokes("#f98a6e", 9, -7, -8)
            + fish_cake(328, 208, 1.5) + line(noodle, INK, 28) + line(noodle, NOODLE, 16))
    backing = path(puff(490, 204, 420, 128, 18), CREAM) + rect(100, 120, 780, 190, fill=CREAM) + word
    return Sprite("title/logo", 860, 380, place(-8, 14, silhouette(backing, CREAM, 16), word,
                                                chopsticks(452, 92, -4, 2.2), scale=0.87))


def _town():
    def house(x, width, height, colour):
        top = 520 - height
        windows = (rect(x + width * across - 17, y, 34, 46, 8, "#fff6d6") for across in (0.3, 0.7)
                   for y in range(top + 36, 440, 92))
        return (rect(x, top, width, height, fill=colour) + "".join(windows)
                + path(f"M{x - 10} {top + 2}l36-62h{width - 52}l36 62Z", shade(colour, 0.14)))

    houses = ((14, 170, 330, "#f7c2b0"), (204, 190, 430, "#f5d9a0"), (414, 230, 300, "#c9c3e8"),
              (664, 200, 400, "#b4dcc8"), (884, 182, 350, "#f5c6d2"))
    hedge = "".join(circle(x, 500, 62 if x % 180 else 78, "#9fd08c") for x in range(0, 1081, 90))
    return Sprite("title/town", 1080, 520, group(*(house(*each) for each in houses), hedge, stroke="none")
                  + rect(0, 506, 1080, 14, fill="#c9a57c", stroke="none"))


def _street():
    shades = ("#f3dcb8", "#f6e2c2", "#f1d8b2")
    stones = (rect(x + 3 - 60 * (row % 2), 40 * row + 3, 114, 34, 16, shades[(row + x // 120 % 2) % 3])
              for row in range(4) for x in (0, 120, 240))
    return Sprite("title/street", 240, 160, group(rect(0, 0, 240, 160, fill="#ebd0a8"), *stones, stroke="none"))


def _loading():
    """Waiting for the noodles."""
    hourglass = (path("M-26-84H26Q26-54 5-44Q26-34 26-4H-26Q-26-34-5-44Q-26-54-26-84Z", "#e4f7fb", stroke_width=4)
                 + patch("M-17-66H17Q12-54 0-47Q-12-54-17-66ZM-22-6Q0-36 22-6Z", GOLD) + line("M0-48V-18", GOLD, 3)
                 + rect(-34, -94, 68, 12, 5, TEAL, stroke_width=4) + rect(-34, -6, 68, 12, 5, TEAL, stroke_width=4))
    return Sprite("title/loading", 560, 560, circle(280, 280, 262, "#ffe2a0", stroke="none")
                  + ground_shadow(280, 474, 220, 24)
                  + place(200, 460, figure(CAT, Pose(AT_CHEST, AT_CHEST, "sitting", 9), AMAZED), scale=1.45)
                  + noodle_cup(392, 484, 1.15, RED, cup_face()) + steam(400, 300, 1.2) + place(78, 478, hourglass)
                  + love(386, 150, 1.3, 14))


def _firework(x, y, radius, colour):
    spark = (line(f"M{radius * 0.35} 0H{radius * 0.75}", colour, 5)
             + circle(radius, 0, 4, tint(colour, 0.6), stroke="none"))
    return "".join(place(x, y, spark, rotate=turn) for turn in range(0, 360, 30))


def _finished():
    def guest(x, y, character, left, right, expression, legs="standing"):
        pose = Pose(left, right, legs, tilt=(x - 350) / 45)
        return ground_shadow(x, y, 46, 8) + place(x, y, figure(character, pose, expression), scale=0.72)

    frame = rect(5, 5, 690, 470, 36, stroke_width=7)
    confetti = [rect(-6, -3, 12, 6, 2, colour, stroke="none") for colour in PARTY]
    scene = (backdrop("dusk", 700, 480, "#3f4a8f", "#a878bd", "#ffc49a", "#ffc49a")
             + _firework(92, 84, 58, GOLD) + _firework(606, 78, 62, PINK) + _firework(214, 44, 32, TEAL)
             + _firework(486, 40, 30, GOLD) + scatter(confetti, 9, 4, 700, 260)
             + path("M-10 330Q350 290 710 330V490H-10Z", "#f3dcb8")
             + guest(80, 342, SHEEP, CHEERING, HANGING, LAUGHING) + guest(620, 342, KOALA, HANGING, WAVING, CONTENT)
             + guest(192, 322, BEAR, CHEERING, HANGING, LAUGHING) + guest(510, 322, FOX, HANGING, WAVING, HAPPY)
             + guest(292, 270, CAT, CHEERING, AT_CHEST, LAUGHING) + guest(410, 270, PENGUIN, AT_CHEST, CHEERING, HAPPY)
             + ground_shadow(350, 430, 120, 16) + noodle_cup(350, 430, 1.55, RED, cup_face())
             + guest(146, 464, RABBIT, WAVING, CHEERING, HAPPY, "stepping")
             + guest(556, 464, FROG, CHEERING, CHEERING, LAUGHING, "leaping"))
    return Sprite("title/finished", 700, 480, clipped(frame, scene) + frame)


def _icon():
    hug = ((72, 34), (60, 62))
    paws = "".join(circle(x, 398, 23, BEAR.fur, stroke_width=8) for x in (151, 361))
    return Sprite("title/icon", 512, 512, rect(0, 0, 512, 512, fill=TEAL, stroke="none")
                  + sunburst(256, 256, tint(TEAL))
                  + place(256, 486, figure(replace(BEAR, tail=""), Pose(hug, hug)), scale=1.75)
                  + noodle_cup(256, 498, 1.36) + paws)


def sprites():
    yield Sprite("title/sky", 64, 1280, backdrop("sky", 64, 1280, "#8fd3ea", "#cdeeee", "#ffe9c4"))
    yield Sprite("title/clouds", 1080, 560, group(cloud(130, 90, 1.2), cloud(930, 70, 0.9), cloud(150, 520, 0.9),
                                                  cloud(960, 490, 1.1), opacity=0.8))
    yield Sprite("title/shopfront", 1080, 980, shopfront())
    yield from (_town(), _street(), _logo(), _loading(), _finished(), _icon())
