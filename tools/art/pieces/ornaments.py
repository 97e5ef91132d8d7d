"""Small shapes that recur on the interface and round the shop. Each is drawn about its origin."""

import math

from palette import BLUSH, CREAM, GOLD, RED, WHITE, shade
from pieces.curves import tube
from svg import circle, clipped, element, ellipse, flat, group, line, path, place

LEAF_GREEN = "#6fb872"
PINK = "#f7a8c0"
SKY = "#7db8e8"
LAMPLIGHT = "#ffe27a"


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def shaded(d, colour, *details, depth=7, **style):
    """An outlined shape, darker along its lower right, with the details cut to its inside."""
    lit = place(-depth / 2, -depth, path(d, colour, stroke="none"))
    return path(d, shade(colour, 0.14), stroke="none") + clipped(path(d), lit, *details) + path(d, **style)


def rounded_box(x, y, width, height, radius):
    """Path data, for where a rectangle will not do."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")


def spiked(points, outer, inner, rounding=0.2):
    """Path data for a star with blunt tips."""
    d = "M{} {}".format(*polar(inner, -180 / points))
    for index in range(points):
        angle = index * 360 / points
        tip, before, after = polar(outer, angle), polar(inner, angle - 180 / points), polar(inner, angle + 180 / points)
        start, end = ([t + (s - t) * rounding for t, s in zip(tip, side)] for side in (before, after))
        d += "L{} {}Q{} {} {} {}L{} {}".format(*start, *tip, *end, *after)
    return d + "Z"


def halo(radius, colour=LAMPLIGHT, strength=0.8):
    name = f"halo{colour[1:]}{round(strength * 100)}"
    stops = (element("stop", offset=offset, stop_color=colour, stop_opacity=strength * share)
             for offset, share in ((0.3, 1), (0.65, 0.35), (1, 0)))
    return element("radialGradient", *stops, id=name) + circle(0, 0, radius, f"url(#{name})", stroke="none")


def heart(colour=RED):
    """About 90 across."""
    d = "M0 -22C10 -46 44 -42 44 -12C44 10 20 28 5 39Q0 42 -5 39C-20 28 -44 10 -44 -12C-44 -42 -10 -46 0 -22Z"
    return shaded(d, colour, line("M-32 -13Q-31 -24 -21 -25", WHITE, 6, opacity=0.85))


def star(colour=GOLD):
    """About 90 across."""
    return shaded(spiked(5, 53, 26, 0.28), colour, line("M-27 -11L-13 -14L-6 -26", WHITE, 5, opacity=0.85))


def sparkle(radius, colour=WHITE, **style):
    return path(f"M0 {-radius}Q0 0 {radius} 0Q0 0 0 {radius}Q0 0 {-radius} 0Q0 0 0 {-radius}Z", colour, **style)


def blossom(colour=PINK, centre=GOLD, **style):
    """About 50 across."""
    petal = path("M0 0C-14 -8 -13 -20 -5 -25L0 -21L5 -25C13 -20 14 -8 0 0Z", colour)
    return group(*(place(0, 0, petal, rotate=72 * index) for index in range(5)), circle(0, 0, 5, centre), **style)


def leaf(length, width, colour=LEAF_GREEN):
    """Grows upward from the origin."""
    blade = (f"M0 0C{-width} {-length * 0.15} {-width * 0.7} {-length * 0.75} 0 {-length}"
             f"C{width * 0.7} {-length * 0.75} {width} {-length * 0.15} 0 0Z")
    return path(blade, colour, stroke_width=4) + line(f"M0 -4V{-length * 0.68}", shade(colour, 0.3), 3)


def face():
    """A contented little face, about 56 across."""
    return (flat(ellipse(-21, 7, 7, 4.5, BLUSH), ellipse(21, 7, 7, 4.5, BLUSH))
            + line("M-19 -1Q-14 -8 -9 -1M9 -1Q14 -8 19 -1M-5 6Q0 12 5 6", width=3.5))


def noodle_bowl(colour=CREAM):
    """A smiling bowl, about 110 across."""
    return (tube("M8 -20L48 -54M16 -16L58 -40", RED, 3, 3.5)
            + path("M-42 -12C-40 -46 34 -46 38 -12Z", GOLD)
            + line("M-26 -14C-22 -32 18 -32 22 -14M-11 -14Q-2 -23 7 -14", shade(GOLD, 0.35), 3)
            + path("M-18 34V44H18V34", shade(colour))
            + shaded("M-52 -13H52C52 20 30 37 0 37C-30 37 -52 20 -52 -13Z", colour, depth=5) + place(0, 7, face()))


def place_corners(width, height, top_left):
    """A drawing made for the top left corner, mirrored into all four."""
    top = top_left + place(width, 0, top_left, flip=True)
    return top + place(width, height, top, rotate=180)
