"""Curves and small marks that everything else is drawn with."""

from math import cos, dist, pi, sin, tau

from palette import INK, WHITE
from svg import OUTLINE_WIDTH, Sprite, line, path, place


def centred(name, width, height, *body, about=(0, 0)):
    """A sprite of a drawing whose point `about` lies at the sprite's centre."""
    return Sprite(name, width, height, place(width / 2 - about[0], height / 2 - about[1], *body))


def steps(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def _pair(point):
    return f"{round(point[0], 1):g} {round(point[1], 1):g}"


def polyline(points, closed=False):
    return "M" + " ".join(map(_pair, points)) + ("Z" if closed else "")


def smooth(points, closed=False):
    """Path data for a curve that rounds off every corner of `points`."""
    following = points[1:] + points[:1]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, following)]
    bends = [f"{_pair(corner)} {_pair(middle)}" for corner, middle in zip(points, middles)]
    if closed:
        return f"M{_pair(middles[-1])}Q{' '.join(bends)}Z"
    return f"M{_pair(points[0])}Q{' '.join(bends[1:-1])}L{_pair(points[-1])}"


def scalloped(x, y, radius_x, radius_y, lobes, depth):
    """Path data for an ellipse with a wavy edge."""
    points = []
    for i in range(2 * lobes):
        angle, swell = pi * i / lobes, depth * (-1) ** i
        points.append((x + (radius_x + swell) * cos(angle), y + (radius_y + swell) * sin(angle)))
    return smooth(points, closed=True)


def puff(x, y, radius_x, radius_y, lobes):
    """The outline of a cloud or a fleece."""
    points = [(x + radius_x * sin(tau * i / lobes), y - radius_y * cos(tau * i / lobes))
              for i in range(lobes + 1)]
    arcs = "".join(f"A{dist(a, b) * 0.58} {dist(a, b) * 0.58} 0 0 1 {b[0]} {b[1]}"
                   for a, b in zip(points, points[1:]))
    return f"M{points[0][0]} {points[0][1]}{arcs}Z"


def strand(d, colour, width, edge=INK, edge_width=3.5):
    """A line with an outline of its own."""
    return line(d, edge, width + 2 * edge_width) + line(d, colour, width)


def cord(d, colour, width):
    """A strand as the cast has them: a limb, a tail, a noodle."""
    return strand(d, colour, width, edge_width=4.5)


def tube(d, colour, width, outline=OUTLINE_WIDTH):
    """A strand as the furniture and the interface have them."""
    return strand(d, colour, width, edge_width=outline)


def gloss(d, width=4, opacity=0.7):
    return line(d, WHITE, width, opacity=opacity)


def heart_mark(fill, **style):
    """About 40 wide."""
    return path("M0 18C-10 11-20 3-20-7C-20-19-5-21 0-9C5-21 20-19 20-7C20 3 10 11 0 18Z", fill, **style)
