"""The customers' speech bubbles, their arrows and the patience bar."""

from palette import CREAM, WHITE, shade
from svg import Sprite, clipped, line, path, place, rect

EDGE = 4.5  # from a bubble's bounds to the middle of its outline
GLOW = 10  # how far the selection highlight reaches beyond the bounds
ARROW_SIZE = 80
ARROW = f"M-22 {-EDGE}Q-14 {-EDGE} -11 3L-3 20Q0 25 3 20L11 3Q14 {-EDGE} 22 {-EDGE}"
HIGHLIGHT = "#ffc21f"


def bubble(name, width, height, radius):
    body = rect(EDGE, EDGE, width - 2 * EDGE, height - 2 * EDGE, radius, CREAM)
    return Sprite(f"bubbles/{name}", width, height, body, (radius + 8,) * 4)


def highlight():
    width, height = 344 + 2 * GLOW, 200 + 2 * GLOW
    body = rect(3, 3, width - 6, height - 6, 44, HIGHLIGHT, stroke_width=3)
    return Sprite("bubbles/highlight", width, height, body, (50,) * 4)


def arrow():
    """Points down from the origin; its cream root opens the bubble's outline."""
    return path(f"{ARROW}V-10H-22Z", CREAM, stroke="none") + line(ARROW)


def arrow_highlight():
    """Repeats the arrow, so it may be drawn either over or under it."""
    return (clipped(rect(-40, GLOW - 4.5, 80, 40), line(ARROW, width=26))
            + clipped(rect(-40, 0, 80, 40), line(ARROW, HIGHLIGHT, 20)) + arrow())


def sprites():
    yield bubble("order", 344, 200, 32)
    yield bubble("reaction", 300, 120, 44)
    yield highlight()
    for direction, angle in (("down", 0), ("right", -90)):
        for suffix, drawing in (("", arrow()), ("_highlight", arrow_highlight())):
            yield Sprite(f"bubbles/arrow_{direction}{suffix}", ARROW_SIZE, ARROW_SIZE,
                         place(ARROW_SIZE / 2, ARROW_SIZE / 2, drawing, rotate=angle))
    yield Sprite("bubbles/divider", 8, 120, line("M4 4V116", "#dcc3a2", 4, stroke_dasharray="8 9.3"))
    yield Sprite("bubbles/patience_track", 292, 24,
                 rect(1.5, 1.5, 289, 21, 10.5, "#eadcc8", stroke_width=3), (12, 11, 12, 11))
    yield Sprite("bubbles/patience_fill", 286, 18,
                 rect(0, 0, 286, 18, 9, shade(WHITE, 0.14), stroke="none")
                 + rect(2, 0, 282, 12, 6, WHITE, stroke="none"),
                 (9, 8, 9, 8))
