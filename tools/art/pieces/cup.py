"""The two-sided cup, 420 x 320 about its centre, in the layers that the game puts together.

Whatever lies in the cup is drawn for the left half, about the centre of the mouth, and put in place by `in_half`.
"""

from math import sqrt

from palette import CREAM, RED, TEAL, WHITE, shade, tint
from pieces.curves import gloss, heart_mark, scalloped, smooth, steps
from svg import circle, clipped, ellipse, group, line, path, place

MOUTH_Y = -68
HALF_X = 96
SLEEVE_Y = 56
SIDES = {"left": -1, "right": 1}

LEFT_HALF = "M0-76A192 76 0 0 0 0 76Z"
BODY = "M-203-56L-158 106C-146 170 146 170 158 106L203-56Z"
PAPER = "#f3e2c4"


def body():
    inside = clipped(ellipse(0, 0, 196, 80),
                     ellipse(0, 0, 196, 80, shade(PAPER, 0.1), stroke="none"),
                     ellipse(0, 14, 186, 74, PAPER, stroke="none"),
                     line("M-178 26A178 66 0 0 1 178 26", shade(PAPER, 0.22), 3, stroke_dasharray="10 12"),
                     ellipse(0, 62, 152, 62, tint(PAPER, 0.55), stroke=shade(PAPER, 0.15), stroke_width=3),
                     path("M0-80H20L26 80H-14L-12-80Z", shade(PAPER, 0.5), stroke="none", opacity=0.2))
    shadow = clipped(path(BODY), path("M160-60L116 170H220V-60Z", PAPER, stroke="none"))
    return path(BODY, WHITE) + shadow + path(BODY) + place(0, MOUTH_Y, inside)


def rim():
    ring = "M-206 0A206 88 0 0 0 206 0A206 88 0 0 0-206 0Z"
    holes = "M-6-74A190 74 0 0 0-6 74ZM6-74A190 74 0 0 1 6 74Z"
    return place(0, MOUTH_Y, path(ring + holes, WHITE, fill_rule="evenodd", stroke="none"),
                 line("M-186 32A200 84 0 0 0 186 32", PAPER, 4), path(ring), path(holes, stroke_width=4))


def in_half(side, *contents):
    return place(0, MOUTH_Y, clipped(path(LEFT_HALF), *contents), flip=side == "right")


def on_sleeve(across, down):
    """The point of the sleeve that is `across` (-1 to 1) its width and `down` (0 to 1) its height."""
    bulge = sqrt(max(0, 1 - (0.95 * across) ** 2))
    return across * (196 - 34 * down), -60 + 130 * down + (88 - 18 * down) * bulge


def round_sleeve(down):
    """Points along a line that runs round the sleeve."""
    return [on_sleeve(across * (1.5 - 0.5 * across * across), down) for across in steps(-1, 1, 17)]


def sleeve(colour, *pattern, outline=7):
    shape = smooth(round_sleeve(0)) + smooth(round_sleeve(1)[::-1]).replace("M", "L") + "Z"
    light = path("M160-60L116 170H220V-60Z", shade(colour, 0.7), stroke="none", opacity=0.16)
    return (path(shape, colour, stroke="none") + clipped(path(shape), *pattern, light)
            + path(shape, stroke_width=outline))


def plain_band():
    """Pale and quiet, so that nobody takes it for a wrapper."""
    thread = shade(PAPER, 0.16)
    stitches = [line(smooth(round_sleeve(down)), thread, 3, stroke_dasharray="9 11") for down in (0.14, 0.86)]
    crest = place(0, 88, path("M-26-2H26Q24 22 0 22Q-24 22-26-2Z", thread, stroke="none"),
                  line("M-12-10q-5-6 0-11t0-8M0-10q-5-6 0-11t0-8M12-10q-5-6 0-11t0-8", thread, 4))
    return sleeve(tint(PAPER, 0.5), *stitches, crest, outline=5)


def lid():
    tab = path("M132 56L166 84Q174 90 184 84L198 72Q204 66 198 58L176 32Z", RED)
    crest = group(path(scalloped(0, 0, 100, 100, 14, 8), CREAM, stroke_width=6),
                  place(0, 4, heart_mark(RED, stroke_width=2.2), scale=3), gloss("M-42-18Q-40-34-26-34", 8),
                  transform="scale(0.86 0.54)")
    dots = [circle(x * side, y, radius, CREAM, stroke="none")
            for side in (-1, 1) for x, y, radius in ((114, 0, 9), (140, 0, 7), (161, 0, 5))]
    return place(0, MOUTH_Y, tab, ellipse(0, 1, 207, 89, PAPER), ellipse(0, -3, 205, 85, WHITE, stroke_width=4),
                 ellipse(0, -3, 186, 72, TEAL, stroke_width=4), place(0, -3, crest, *dots),
                 gloss("M-156-26Q-134-48-92-57", 6))
