"""Cards, buttons, switches and the tutorial's pointers."""

from palette import CREAM, GOLD, INK, ORANGE, TEAL, WHITE, WOOD, shade, tint
from pieces.ornaments import LEAF_GREEN, heart, place_corners, rounded_box, shaded, star
from svg import Sprite, circle, clipped, flat, line, path, place, rect

CORAL = "#ff9585"
STITCH = "#ecd2ac"
BUTTON_COLOURS = {"primary": ORANGE, "secondary": tint(TEAL, 0.1), "plain": WHITE, "selected": GOLD, "danger": CORAL}


def raised(width, height, radius, colour, lip=12, side=None):
    """A rounded slab with a soft shadow, filling the given bounds."""
    box = (5, 5, width - 10, height - 15)
    return (rect(5, 12, width - 10, height - 14, radius, INK, stroke="none", opacity=0.18)
            + flat(rect(*box, radius, side or shade(colour, 0.2)), rect(*box[:3], box[3] - lip, radius, colour))
            + rect(*box, radius))


def button(name, colour):
    gleam = line("M20 42Q22 23 42 20", WHITE, 6, opacity=0.7)
    body = raised(360, 130, 40, colour, side=STITCH if colour == WHITE else None) + gleam
    return Sprite(f"ui/button_{name}", 360, 130, body, (52, 52, 52, 64))


def panel():
    curl = line("M34 78V62Q34 34 62 34H78", WOOD, 5) + circle(58, 58, 5, STITCH, stroke="none")
    body = (raised(400, 400, 60, WOOD) + rect(20, 20, 360, 346, 46, CREAM, stroke=shade(WOOD, 0.3), stroke_width=3)
            + place_corners(400, 386, curl))
    return Sprite("ui/panel", 400, 400, body, (90, 90, 90, 104))


def ribbon():
    tail = (path("M100 42H8L32 91L8 140H112V110Z", shade(CORAL, 0.12))
            + path("M66 112L112 140V110Z", shade(CORAL, 0.45)))
    body = (tail + place(640, 0, tail, flip=True) + rect(62, 6, 516, 110, 18, tint(CORAL, 0.2))
            + line("M82 19H558M82 103H558", CREAM, 3, opacity=0.8))
    return Sprite("ui/ribbon", 640, 150, body, (120, 46, 120, 50))


def banner():
    body = raised(600, 160, 42, CREAM, 8, STITCH) + rect(17, 17, 566, 114, 31, stroke=GOLD, stroke_width=4)
    return Sprite("ui/banner", 600, 160, body, (54, 54, 54, 64))


def pause_button():
    bars = flat(*(rect(x, 34, 15, 44, 7, INK) for x in (40, 67)))
    return Sprite("ui/pause_button", 122, 122, place(2, 0, raised(118, 122, 54, CREAM, 8, STITCH)) + bars)


def switch(name, colour, mark):
    track = rounded_box(4, 4, 196, 96, 48)
    well = flat(path(track, shade(colour)), clipped(path(track), place(0, 10, path(track, colour))))
    return Sprite(f"ui/switch_{name}", 204, 104, well + path(track) + mark)


def knob():
    body = shaded(rounded_box(9, 9, 78, 78, 39), CREAM) + line("M23 42Q26 27 41 23", WHITE, 6)
    return Sprite("ui/switch_knob", 96, 96, body)


def slot_highlight():
    frame = rounded_box(12, 12, 160, 160, 30)
    tick = circle(0, 0, 24, shade(LEAF_GREEN, 0.1), stroke_width=4) + line("M-11 1L-3 9L11 -8", WHITE, 7)
    return Sprite("ui/slot_highlight", 184, 184, line(frame, INK, 19) + line(frame, GOLD, 11) + place(156, 28, tick),
                  (58,) * 4)


def hand():
    glove = ("M52 143V102C49 111 37 111 35 99C31 107 20 105 19 94C12 99 4 94 4 83C4 58 12 44 22 34H76"
             "C84 46 94 52 104 62C117 76 104 92 91 83L79 75V143C79 160 52 160 52 143Z")
    return Sprite("ui/hand", 130, 160, shaded(glove, WHITE, depth=5) + line("M52 102V82M35 99V82M19 94V80", width=3.5)
                  + rect(14, 6, 70, 30, 12, ORANGE) + circle(68, 21, 4.5, CREAM, stroke="none"))


def ring():
    body = "".join(circle(150, 150, 140, stroke=colour, stroke_width=width)
                   for colour, width in ((INK, 16), (GOLD, 10)))
    return Sprite("ui/ring", 300, 300, body
                  + circle(150, 150, 140, stroke=WHITE, stroke_width=4, stroke_dasharray="14 22.65"))


def sprites():
    yield Sprite("ui/heart", 100, 100, place(50, 49, heart()))
    yield Sprite("ui/star", 100, 100, place(50, 53, star()))
    yield Sprite("ui/pill", 280, 104, raised(280, 104, 43, CREAM, 6, STITCH), (50, 48, 50, 54))
    yield from (button(name, colour) for name, colour in BUTTON_COLOURS.items())
    yield switch("on", tint(LEAF_GREEN, 0.1), line("M40 55L52 67L72 42", WHITE, 9))
    yield switch("off", "#d9cbbb", circle(148, 54, 14, stroke=shade("#d9cbbb", 0.5), stroke_width=7))
    yield Sprite("ui/slot", 160, 160, rect(4, 4, 152, 152, 26, "#f7e8cf"), (34,) * 4)
    yield from (panel(), ribbon(), banner(), pause_button(), knob(), slot_highlight(), hand(), ring())
