"""What stands on the shop's floor."""

from palette import CREAM, GOLD, INK, ORANGE, RED, TEAL, WHITE, WOOD, WOOD_DARK, shade, tint
from pieces.ornaments import (LAMPLIGHT, LEAF_GREEN, PINK, SKY, face, flat, halo, leaf, polar, rounded_box, shaded,
                              sparkle, tube)
from svg import Sprite, circle, ellipse, ground_shadow, line, path, place, rect

MACHINE_BODY = (12, 8, 192, 322, 28)


def cushion(colour):
    puff = "M-76 -38Q0 -50 76 -38Q92 0 84 36Q0 50 -84 36Q-92 0 -76 -38Z"
    tassels = "".join(circle(x, y, 6, GOLD, stroke_width=3) for x, y in ((-78, -39), (78, -39), (-86, 37), (86, 37)))
    return (flat(place(0, 8, path(puff, INK, opacity=0.16))) + shaded(puff, colour, depth=12) + tassels
            + line("M-14 -10L14 2M14 -10L-14 2", shade(colour, 0.25), 3) + circle(0, -4, 5, CREAM, stroke_width=3))


def bench():
    legs = "".join(rect(x, 270, 26, 46, 7, shade(WOOD_DARK)) for x in (22, 202))
    posts = "".join(rect(x, 8, 16, 70, 7, WOOD_DARK) for x in (26, 208))
    back = posts + shaded(rounded_box(18, 12, 214, 24, 11), WOOD, depth=5)
    seat = "M36 50H214Q228 50 229 64L242 262Q243 280 226 280H24Q7 280 8 262L21 64Q22 50 36 50Z"
    slats = line("M63 52L55 278M104 52L102 278M146 52L148 278M187 52L195 278", shade(WOOD, 0.22), 3)
    body = (ground_shadow(125, 310, 122, 17) + legs + back + rect(8, 250, 234, 46, 14, WOOD_DARK) + path(seat, WOOD) + slats
            + place(125, 100, cushion("#f08f7c"), scale=0.96) + place(125, 228, cushion(tint(TEAL, 0.1)), scale=1.04))
    return Sprite("shop/bench", 250, 330, body)


def shelf_cup(colour):
    return (path("M-16 -32L-12 0H12L16 -32Z", CREAM) + path("M-15 -23L-13 -8H13L15 -23Z", colour)
            + rect(-18, -37, 36, 6, 3, WHITE))


def machine_window():
    shelves = ""
    for y, colours in ((132, (RED, LEAF_GREEN, SKY)), (190, (GOLD, PINK, WOOD_DARK))):
        shelves += rect(30, y, 156, 10, 0, shade(TEAL, 0.1), stroke="none")
        for x, colour in zip((60, 108, 156), colours):
            shelves += place(x, y, shelf_cup(colour), stroke_width=3) + flat(rect(x - 7, y + 3, 14, 4, 2, CREAM))
    glint = flat(path("M120 80H150L70 204H40ZM160 80H170L90 204H80Z", WHITE, opacity=0.3))
    return rect(28, 80, 160, 124, 12, "#fff6d8", stroke="none") + shelves + glint + rect(28, 80, 160, 124, 12)


def vending_machine():
    feet = "".join(rect(x, 318, 34, 24, 7, shade(TEAL, 0.55)) for x in (30, 152))
    awning = "".join(path(f"M{18 + 30 * index} 62v16a15 12 0 0 0 30 0v-16Z", CREAM if index % 2 else "#e9826c", stroke_width=3.5)
                     for index in range(6))
    header = (rect(58, 19, 100, 35, 16, CREAM, stroke_width=3.5) + place(108, 34, face(), scale=1.1)
              + flat(place(38, 38, sparkle(10)), place(178, 38, sparkle(10))))
    controls = (rect(28, 216, 78, 36, 8, shade(TEAL, 0.7), stroke_width=4)
                + flat(*(circle(x, 234, 5, LAMPLIGHT) for x in (49, 67, 85)))
                + circle(131, 234, 15, GOLD, stroke_width=4) + line("M131 227V241", width=4)
                + circle(171, 234, 14, RED, stroke_width=4) + flat(circle(167, 230, 4, WHITE, opacity=0.7)))
    hatch = (rect(44, 268, 128, 44, 12, shade(TEAL, 0.65)) + path("M44 290V280Q44 268 56 268H160Q172 268 172 280V290Z", tint(TEAL, 0.5))
             + line("M94 280H122", width=4))
    body = (ground_shadow(108, 339, 106, 15) + feet + shaded(rounded_box(*MACHINE_BODY), TEAL, depth=12)
            + machine_window() + awning + header + controls + hatch)
    return Sprite("shop/vending_machine", 216, 356, body)


def vending_glow():
    x, y, width, height, radius = MACHINE_BODY
    layers = (rect(x - spread, y - spread, width + 2 * spread, height + 2 * spread, radius + spread, "#fff08a", opacity=0.2)
              for spread in range(0, 37, 4))
    sparkles = (place(x, y, sparkle(size)) for x, y, size in ((-6, 40, 22), (220, 110, 20), (0, 260, 16), (206, 0, 16)))
    return Sprite("shop/vending_glow", 280, 420, place(32, 32, flat(*layers, *sparkles)))


def side_table():
    teapot = (tube("M-18 -12Q-30 -14 -31 -26M18 -26C34 -28 34 -8 18 -9", CREAM, 3, 3.5) + circle(0, -39, 4, RED)
              + path("M-13 0C-30 -14 -18 -36 0 -36C18 -36 30 -14 13 0Z", CREAM) + line("M-16 -17q4 -6 8 0t8 0t8 0t8 0", SKY, 3))
    bowls = "".join(path(f"M46 {y}H90Q86 {y + 13} 68 {y + 13}Q50 {y + 13} 46 {y}Z", colour, stroke_width=3)
                    for y, colour in ((96, PINK), (104, CREAM)))
    books = rect(104, 107, 42, 10, 2, SKY, stroke_width=3) + rect(108, 97, 36, 10, 2, GOLD, stroke_width=3)
    body = (ground_shadow(95, 137, 88, 11) + "".join(rect(x, 110, 18, 28, 5, WOOD_DARK) for x in (28, 144))
            + rect(22, 60, 146, 66, 8, WOOD) + rect(34, 80, 122, 38, 5, shade(WOOD_DARK, 0.35), stroke_width=3) + bowls + books
            + path("M26 34H164L182 58V66Q182 72 176 72H14Q8 72 8 66V58Z", tint(WOOD, 0.3)) + line("M9 58H181", width=3)
            + place(136, 50, teapot, stroke_width=3.5))
    return Sprite("shop/side_table", 190, 150, body)


def desk_lamp():
    pleats = line("M-9 -28L-17 24M9 -28L17 24", shade(GOLD, 0.12), 3)
    body = (place(0, 0, halo(92)) + flat(path("M-36 24L-50 76H50L36 24Z", "#fff6c0", opacity=0.55))
            + line("M24 26V44", width=2.5) + circle(24, 47, 3.5, GOLD, stroke_width=2.5)
            + circle(0, 26, 11, WHITE, stroke_width=3) + rect(-4, 36, 8, 16, 0, GOLD, stroke_width=3)
            + shaded("M-13 79C-28 64 -14 48 0 48C14 48 28 64 13 79Z", TEAL, depth=4, stroke_width=4)
            + path("M-24 -30H24L44 22Q0 30 -44 22Z", LAMPLIGHT) + pleats + line("M-37 14Q0 22 37 14", ORANGE, 4))
    return Sprite("shop/desk_lamp", 220, 200, place(110, 100, body))


def plant():
    growth = ((-62, 38, 0), (60, 40, 0), (-32, 62, 0.12), (30, 64, 0.12), (0, 72, 0), (-14, 22, 0.35), (26, 16, 0.28))
    leaves = (place(100, 138, line(f"M0 0V{-stem}", "#3f6b4a", 4), place(0, -stem, leaf(60, 36, tint(LEAF_GREEN, light))),
                    rotate=angle) for angle, stem, light in growth)
    pot = shaded("M58 146L66 196Q68 206 80 206H120Q132 206 134 196L142 146Z", "#f0a07c")
    body = (ground_shadow(100, 206, 60, 11) + "".join(leaves) + pot + rect(52, 134, 96, 20, 8, tint("#f0a07c"))
            + place(100, 175, face()))
    return Sprite("shop/plant", 200, 220, body)


def rug():
    """A slice of fish cake, lying flat."""
    scallops = "".join("A26 20 0 0 1 {} {}".format(x * 164, y * 80) for x, y in (polar(1, step * 20) for step in range(1, 19)))
    swirl = "M0 2a16 9 0 0 1 32 0a38 19 0 0 1 -76 0a62 31 0 0 1 124 0a92 45 0 0 1 -184 0a116 56 0 0 1 60 -50"
    edge = f"M0 -80{scallops}Z"
    body = (place(0, 4, path(edge, INK, stroke="none", opacity=0.1)) + path(edge, "#fff6ec", stroke="#d9a79c", stroke_width=4)
            + place(6, -2, line(swirl, tint(PINK, 0.15), 11)))
    return Sprite("shop/rug", 360, 190, place(180, 93, body))


def sprites():
    yield from (bench(), vending_machine(), vending_glow(), side_table(), desk_lamp(), plant(), rug())
