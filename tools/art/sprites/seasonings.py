"""Each seasoning as a packet, a torn packet, a mound, a broth and the pill behind its name."""

from palette import CREAM, INK, mix, shade, tint
from pieces.cup import HALF_X, MOUTH_Y, SIDES, in_half
from pieces.curves import centred, gloss, polyline, scalloped, smooth, steps
from pieces.ornaments import shaded
from pieces.seasonings import SEASONINGS
from svg import Sprite, circle, clipped, ellipse, line, path, place, rect


def crimp(start, end, y, depth, teeth):
    return [(x, y + depth * (i % 2)) for i, x in enumerate(steps(start, end, 2 * teeth + 1))]


def packet(seasoning, torn=False):
    top = polyline(crimp(-43, 43, -50, 5, 6)) + "Q39-36 43-24Q47 0 43 "
    if torn:
        shape = top + "20L35 24 36 33 25 34 25 43 15 44" + polyline(crimp(14, -43, 50, -5, 4)).replace("M", "L")
    else:
        shape = top + "24Q39 36 43 50" + polyline(crimp(43, -43, 50, -5, 6)).replace("M", "L")
    shape += "Q-39 36-43 24Q-47 0-43-24Q-39-36-43-50Z"
    seals = [rect(-50, y, 100, 16, 0, shade(seasoning.colour, 0.18), stroke="none") for y in (-53, 37)]
    return (path(shape, seasoning.colour, stroke="none")
            + clipped(path(shape), *seals, gloss("M-35-29Q-37-24-37-20", 3.5, 0.6))
            + path(shape, stroke_width=4.5) + circle(0, 0, 33, CREAM, stroke="none")
            + place(0, 0, seasoning.emblem, scale=0.98))


def pouring(seasoning):
    """The stream runs at 30 degrees, so that it falls straight down from the tilted packet."""
    grains = [circle(x, y, radius, seasoning.powder, stroke_width=2) for x, y, radius in (
        (-8, 44, 4), (7, 50, 4.5), (-3, 60, 4), (10, 66, 3), (-11, 70, 3), (1, 76, 3.5))]
    stream = path("M-12-10Q-6 8-14 26Q-14 36-6 33Q0 42 6 34Q15 37 14 26Q6 8 12-10Z", seasoning.powder, stroke_width=3)
    return place(26, 16, stream, *grains, rotate=-30) + place(-4, -20, packet(seasoning, torn=True))


def mound(seasoning):
    """It carries the emblem, so that two heaps differ by more than colour."""
    heap = smooth([(-47, 24), (-36, 8), (-32, -8), (-20, -14), (-14, -30), (4, -35), (14, -22), (28, -16), (31, 2),
                   (42, 10),
                   (47, 28), (28, 30), (16, 38), (-2, 33), (-20, 38), (-30, 29)], closed=True)
    light, dark = tint(seasoning.powder, 0.6), shade(seasoning.powder, 0.4)
    specks = [circle(x, y, 2, (light, dark)[i % 2], stroke="none") for i, (x, y) in enumerate((
        (-4, -26), (6, -22), (-24, -4), (-28, 10), (-35, 21), (-20, 27), (22, -8), (27, 8), (36, 20), (18, 27),
        (0, 29)))]
    spilt = [circle(x, y, 3.2, seasoning.powder, stroke_width=2)
             for x, y in ((-44, 2), (-39, 35), (42, -4), (36, 36), (26, -27))]
    return (shaded(heap, seasoning.powder, *specks, stroke_width=3.5) + "".join(spilt)
            + ellipse(0, 5, 21, 20, CREAM, stroke="none", opacity=0.8) + place(0, 5, seasoning.emblem, scale=0.62))


def broth(seasoning):
    """Deep round the edge and shallow in the middle, where the noodles break the surface."""
    surface = "M-200-90H10V90H-200Z"
    island = scalloped(-84, 0, 66, 44, 7, 6)
    shallows = scalloped(-86, 1, 80, 56, 6, 6)
    oil = [ellipse(x, y, radius, radius * 0.62, tint(seasoning.broth, 0.45), stroke="none")
           for x, y, radius in ((-174, 4, 6), (-116, 48, 6), (-20, -58, 6), (-18, 22, 5), (-88, -52, 5), (-54, 62, 5))]
    garnish = [place(x, y, seasoning.garnish, rotate=turn)
               for x, y, turn in ((-154, -14, -20), (-146, 24, 25), (-88, 50, 0), (-112, -38, 10), (-24, 0, -30),
                                  (-104, 4, 40))]
    return (path(surface + island, seasoning.broth, stroke="none", fill_rule="evenodd", opacity=0.55)
            + path(surface + shallows, seasoning.broth, stroke="none", fill_rule="evenodd", opacity=0.85)
            + line(island, tint(seasoning.broth, 0.5), 2.5, opacity=0.8)
            + line("M-190 2A190 74 0 0 1 0-72", INK, 14, opacity=0.14) + "".join(oil + garnish))


def label(seasoning):
    """Pale, so that a word in ink stands out on every one of them."""
    return rect(2, 2, 92, 44, 22, mix(seasoning.colour, "#fff3e0", 0.55), stroke=shade(seasoning.colour, 0.4),
                stroke_width=4)


def sprites():
    for name, seasoning in SEASONINGS.items():
        prefix = f"ingredients/{name}"
        yield centred(f"{prefix}_icon", 110, 110, packet(seasoning))
        yield centred(f"{prefix}_packet", 110, 130, place(0, 0, packet(seasoning), scale=1.08))
        yield centred(f"{prefix}_torn", 150, 200, pouring(seasoning))
        yield centred(f"{prefix}_mound", 104, 84, mound(seasoning))
        yield Sprite(f"{prefix}_label", 96, 48, label(seasoning), slices=(23, 23, 23, 23))
        for side, sign in SIDES.items():
            yield centred(f"{prefix}_broth_{side}", 200, 160, in_half(side, broth(seasoning)),
                          about=(sign * HALF_X, MOUTH_Y))
