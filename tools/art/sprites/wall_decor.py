"""What hangs on the shop's wall."""

from palette import CREAM, GOLD, INK, RED, TEAL, WOOD, WOOD_DARK, shade, tint
from pieces.curves import tube
from pieces.ornaments import LAMPLIGHT, LEAF_GREEN, PINK, SKY, halo, heart, place_corners, shaded
from svg import Sprite, circle, ellipse, flat, line, path, place, rect


def memory_board():
    cork = "#d9ab78"
    body = (flat(rect(4, 10, 452, 233, 20, INK, opacity=0.14)) + rect(4, 4, 452, 234, 20, WOOD_DARK)
            + rect(14, 14, 432, 215, 11, cork, stroke=shade(cork, 0.4), stroke_width=3)
            + place_corners(460, 242, path("M4 34V24Q4 4 24 4H34V12H24Q12 12 12 24V34Z", GOLD, stroke_width=3)))
    return Sprite("shop/memory_board", 460, 244, body)


def memory_bulbs():
    left, top, right, bottom = 25, 25, 475, 258
    spots = [(left + (right - left) * step / 8, y) for step in range(9) for y in (top, bottom)]
    spots += [(x, top + (bottom - top) * step / 4) for step in range(1, 4) for x in (left, right)]
    colours = (LAMPLIGHT, tint(PINK), tint(TEAL, 0.4))
    wire = rect(left, top, right - left, bottom - top, 8, stroke="#3f6b4a", stroke_width=4)
    bulbs = (place(x, y, halo(24, strength=1), circle(0, 0, 10, colours[index % 3], stroke_width=3),
                   flat(circle(-2, -2, 4.5, CREAM))) for index, (x, y) in enumerate(spots))
    return Sprite("shop/memory_bulbs", 500, 284, wire + "".join(bulbs))


def lantern():
    paper = "M-16 -42C-40 -34 -40 34 -16 42H16C40 34 40 -34 16 -42Z"
    ribs = line("".join(f"M-36 {y}Q0 {y + 7} 36 {y}" for y in range(-30, 31, 14)), shade(RED, 0.25), 2, opacity=0.6)
    emblem = (circle(0, 0, 15, CREAM, stroke="none")
              + line("M0 0a2.5 2.5 0 0 1 5 0a5 5 0 0 1 -10 0a8 8 0 0 1 14 -5", RED, 3))
    body = (line("M0 -200V-46M0 46V62", width=4) + path("M-4 62L-8 86H8L4 62Z", GOLD, stroke_width=3)
            + shaded(paper, RED, halo(38, strength=0.6), ribs, emblem, depth=4)
            + rect(-17, -50, 34, 10, 3, GOLD, stroke_width=4) + rect(-17, 40, 34, 10, 3, GOLD, stroke_width=4))
    return Sprite("shop/lantern", 76, 290, place(38, 200, body))


def menu_tags():
    doodles = (
        line("M-11 -8q4 -6 7.5 0t7.5 0t7 0M-11 1q4 -6 7.5 0t7.5 0t7 0M-11 10q4 -6 7.5 0t7.5 0t7 0", "#d9962b", 3.5),
        path("M-12 0H12Q11 13 0 13Q-11 13 -12 0Z", SKY) + line("M-4 -6q-3 -4 0 -8M4 -6q-3 -4 0 -8", width=2.5),
        place(0, 0, heart(), scale=0.3, stroke_width=8),
        ellipse(0, 0, 11, 14, CREAM) + circle(0, 3, 6, GOLD, stroke="none"),
        path("M-10 12Q-14 -10 11 -12Q14 10 -10 12Z", LEAF_GREEN) + line("M-10 12L3 -3", width=2.5),
    )
    tags = (place(34 + 58 * index, 10 + sag, path("M-21 8L-12 0H12L21 8V50H-21Z", CREAM, stroke_width=3.5),
                  place(0, 28, doodle, stroke_width=2.5), rect(-3, -7, 6, 14, 2, WOOD, stroke_width=2.5), rotate=tilt)
            for index, (doodle, sag, tilt) in enumerate(zip(doodles, (2, 7, 9, 7, 2), (6, 1, -3, 2, -6))))
    return Sprite("shop/menu_tags", 300, 76, tube("M6 7Q150 28 294 7", WOOD, 1, 1.5) + "".join(tags))


def sprites():
    yield from (memory_board(), memory_bulbs(), lantern(), menu_tags())
