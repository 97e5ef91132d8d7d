"""A small vocabulary for drawing. Every function returns SVG text.

Shapes inherit the house outline from the document; pass `stroke="none"` to go without.
Keyword arguments become attributes, with underscores turned into hyphens.
"""

import re
import zlib
from dataclasses import dataclass

from palette import INK

OUTLINE_WIDTH = 5


@dataclass(frozen=True)
class Sprite:
    name: str  # "folder/name", as the game asks for it
    width: float
    height: float
    body: str
    slices: tuple = None  # left, top, right, bottom of a nine-slice

    def document(self):
        slices = " ".join(map(str, self.slices)) if self.slices else None
        root = element("svg", self.body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                       viewBox=f"0 0 {self.width} {self.height}", data_slice=slices, fill="none", stroke=INK,
                       stroke_width=OUTLINE_WIDTH, stroke_linejoin="round", stroke_linecap="round")
        return re.sub(r"-?\d+\.\d+(e-\d+)?", lambda number: f"{round(float(number[0]), 2):g}", root) + "\n"


# Shapes, as against groups: each draws its fill and then its stroke.
SHAPES = {"path", "rect", "circle", "ellipse"}


def element(tag, *children, **attributes):
    if tag in SHAPES and attributes.get("opacity") is not None:
        attributes = _opacity_of_its_paint(attributes)
    pairs = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>" if children else f"<{tag}{pairs}/>"


def _opacity_of_its_paint(attributes):
    """A renderer draws a translucent element apart and then blends it in, which is slow. A shape that only fills, or
    only strokes, looks the same with that paint made translucent instead."""
    if attributes.get("stroke") == "none":
        paint = "fill_opacity"
    elif attributes.get("fill") == "none":
        paint = "stroke_opacity"
    else:
        return attributes
    attributes = dict(attributes)
    opacity = float(attributes.pop("opacity")) * float(attributes.get(paint, 1))
    return attributes | {paint: round(opacity, 4)}


def group(*children, **style):
    return element("g", *children, **style)


def place(x, y, *children, scale=1, rotate=0, flip=False, **style):
    """The children with their origin at (x, y)."""
    transform = f"translate({x} {y})"
    if rotate:
        transform += f" rotate({rotate})"
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale} {scale})"
    return group(*children, transform=transform, **style)


def pair(*children):
    """The children and their mirror image."""
    return "".join(children) + place(0, 0, *children, flip=True)


def flat(*children, **style):
    """The children without an outline."""
    return group(*children, stroke="none", **style)


def path(d, fill=None, **style):
    return element("path", d=d, fill=fill, **style)


def patch(d, colour):
    """A filled path without an outline."""
    return path(d, colour, stroke="none")


def rect(x, y, width, height, radius=0, fill=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **style)


def circle(x, y, radius, fill=None, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill=None, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def line(d, colour=INK, width=OUTLINE_WIDTH, **style):
    return path(d, "none", stroke=colour, stroke_width=width, **style)


def clipped(shape, *children):
    """The children, cut to the inside of `shape`."""
    name = f"c{zlib.crc32(shape.encode()):x}"
    return element("clipPath", shape, id=name) + group(*children, clip_path=f"url(#{name})")


def ground_shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, INK, stroke="none", opacity=0.16)
