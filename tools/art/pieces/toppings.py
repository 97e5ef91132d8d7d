"""The four toppings, 110 square about their centres."""

from math import cos, pi, sin

from palette import WHITE, shade
from pieces.curves import gloss, scalloped, smooth, steps
from svg import clipped, line, path, place, rect


def _tofu_skin():
    top = "M-6-41Q1-49 8-41Q32-12 46 18Q49 28 38 29Q0 35-39 27Q-49 25-45 16Q-30-14-6-41Z"
    side = path("M-46 20Q-50 38-38 40Q0 48 38 42Q50 40 47 22Z", "#fbe6b4")
    wrinkles = line("M-2-22q6 3 10 0M-18-2q7 4 13 0M8-3q6 4 12 1M-28 16q6 3 11 1M-4 17q7 4 13 0M22 16l9 1", "#b96f28",
                    3.5)
    return place(0, 0, side, path(top, "#e9a54b"), wrinkles, gloss("M-7-28Q-16-17-22-8", 4, 0.55), rotate=-4)


def _seaweed():
    def sheet(colour):
        return path("M-27-39Q0-42 27-39Q30 0 27 39Q0 42-27 39Q-30 0-27-39Z", colour)

    grain = line("M-16-26H6M14-26h3M-17-13h5M-4-13H17M-16 0H8M-17 13h9M0 13H16M-16 26H4M12 26h4", "#5f9a70", 3.5)
    return place(-11, -1, sheet("#244a38"), rotate=-13) + place(9, 2, sheet("#2f6147"), grain, rotate=11)


def _fish_cake():
    swirl = [(29 * t * cos(4.2 * pi * t), 28 * t * sin(4.2 * pi * t)) for t in steps(0.04, 1, 24)]
    return (path(scalloped(0, 5, 45, 42, 11, 7), "#f3cfd6", stroke_width=4.5)
            + path(scalloped(0, -3, 45, 42, 11, 7), WHITE, stroke_width=4.5)
            + place(-2, -2, line(smooth(swirl), "#ee5c94", 7)))


def _sweet_corn():
    cob = "M0-52C17-52 22-20 21 10Q20 36 0 38Q-20 36-21 10C-22-20-17-52 0-52Z"
    kernels = [rect(-23 + 11.5 * column, -52 + 11 * row + (0 if column in (1, 2) else -2), 10.5, 10, 4,
                    "#ffe36b" if column < 3 else "#ffd03c", stroke="none") for row in range(8) for column in range(4)]
    leaf = "M2 46C-24 46-30 20-36-10C-12-4 4 18 2 46Z"
    husk = [place(0, 0, path(leaf, colour, stroke_width=4.5), line("M-24 6Q-14 20-9 34", shade(colour, 0.25), 3),
                  flip=flip)
            for colour, flip in (("#5fae62", True), ("#86c972", False))]
    return place(1, 1, path(cob, "#dc9a1c"), clipped(path(cob), *kernels), path(cob, stroke_width=4.5), *husk,
                 rotate=24)


TOPPINGS = {
    "top_tofu_skin": _tofu_skin(),
    "top_seaweed": _seaweed(),
    "top_japanese_fish_cake": _fish_cake(),
    "top_sweet_corn": _sweet_corn(),
}
