"""What stands on the shop's floor."""

from palette import CREAM, GOLD, INK, ORANGE, RED, TEAL, WHITE, WOOD, WOOD_DARK, shade, tint
from pieces.curves import tube
from pieces.ornaments import LAMPLIGHT, LEAF_GREEN, PINK, SKY, face, halo, leaf, polar, rounded_box, shaded, sparkle
from svg import Sprite, circle, ellipse, flat, ground_shadow, line, path, place, rect

MACHINE_BODY = (12, 8, 192, 322, 28)


def cushion(colour):
    seams = "".join("M{} {}L{} {}".format(x * 16, y * 8, x * 46, y * 23)
                    for x, y in (polar(1, a) for a in range(30, 360, 60)))
    return (ground_shadow(0, 18, 80, 40) + path("M-76 0V10A76 40 0 0 0 76 10V0Z", shade(colour, 0.2))
            + ellipse(0, 0, 76, 40, colour, stroke_width=4) + line(seams, shade(colour, 0.15), 3)
            + ellipse(0, 0, 8, 5, CREAM, stroke_width=3))


def bench():
    """Seen from its end: the slats run away from us."""
    legs = "".join(rect(x, 270, 26, 44, 8, shade(WOOD_DARK)) for x in (36, 188))
    seat = "M54 26H196Q212 26 213 42L228 262Q229 280 210 280H40Q21 280 22 262L37 42Q38 26 54 26Z"
    slats = line("M80 28L72 278M125 28V278M170 28L178 278", shade(WOOD, 0.35), 3.5)
    nails = flat(*(circle(x, 158, 3, shade(WOOD, 0.45)) for x in (53, 100, 150, 197)))
    body = (flat(path("M34 84H216L244 306Q246 326 224 326H26Q4 326 6 306Z", INK, opacity=0.14))
            + legs + rect(22, 250, 206, 44, 14, WOOD_DARK) + path(seat, WOOD) + slats + nails
            + place(125, 84, cushion("#f08f7c"), scale=0.96) + place(125, 228, cushion(tint(TEAL, 0.1)), scale=1.06))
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
    awning = "".join(path(f"M{18 + 30 * index} 62v16a15 12 0 0 0 30 0v-16Z", CREAM if index % 2 else "#e9826c",
                          stroke_width=3.5)
                     for index in range(6))
    header = (rect(58, 19, 100, 35, 16, CREAM, stroke_width=3.5) + place(108, 34, face(), scale=1.1)
              + flat(place(38, 38, sparkle(10)), place(178, 38, sparkle(10))))
    controls = (rect(28, 216, 78, 36, 8, shade(TEAL, 0.7), stroke_width=4)
                + flat(*(circle(x, 234, 5, LAMPLIGHT) for x in (49, 67, 85)))
                + circle(131, 234, 15, GOLD, stroke_width=4) + line("M131 227V241", width=4)
                + circle(171, 234, 14, RED, stroke_width=4) + flat(circle(167, 230, 4, WHITE, opacity=0.7)))
    hatch = (rect(44, 268, 128, 44, 12, shade(TEAL, 0.65))
             + path("M44 290V280Q44 268 56 268H160Q172 268 172 280V290Z", tint(TEAL, 0.5))
             + line("M94 280H122", width=4))
    body = (ground_shadow(108, 339, 106, 15) + feet + shaded(rounded_box(*MACHINE_BODY), TEAL, depth=12)
            + machine_window() + awning + header + controls + hatch)
    return Sprite("shop/vending_machine", 216, 356, body)


def vending_glow():
    x, y, width, height, radius = MACHINE_BODY
    rim = (rect(x, y, width, height, radius, stroke="#ffe94a", stroke_width=spread, opacity=0.3)
           for spread in range(12, 77, 8))
    lit = rect(x, y, width, height, radius, "#fff08a", opacity=0.45) + rect(28, 80, 160, 124, 12, WHITE)
    sparkles = (place(x, y, sparkle(size)) for x, y, size in ((-6, 40, 22), (220, 110, 20), (0, 260, 16), (206, 0, 16)))
    return Sprite("shop/vending_glow", 280, 420, place(32, 32, *rim, flat(lit, *sparkles)))


def side_table():
    teapot = (tube("M-18 -12Q-30 -14 -31 -26M18 -26C34 -28 34 -8 18 -9", CREAM, 3, 3.5) + circle(0, -39, 4, RED)
              + path("M-13 0C-30 -14 -18 -36 0 -36C18 -36 30 -14 13 0Z", CREAM)
              + line("M-16 -17q4 -6 8 0t8 0t8 0t8 0", SKY, 3))
    bowls = "".join(path(f"M46 {y}H90Q86 {y + 13} 68 {y + 13}Q50 {y + 13} 46 {y}Z", colour, stroke_width=3)
                    for y, colour in ((96, PINK), (104, CREAM)))
    books = rect(104, 107, 42, 10, 2, SKY, stroke_width=3) + rect(108, 97, 36, 10, 2, GOLD, stroke_width=3)
    body = (ground_shadow(95, 137, 88, 11) + "".join(rect(x, 110, 18, 28, 5, WOOD_DARK) for x in (28, 144))
            + rect(22, 60, 146, 66, 8, WOOD) + rect(34, 80, 122, 38, 5, shade(WOOD_DARK, 0.35), stroke_width=3) + bowls
            + books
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
    leaves = (place(100, 138, line(f"M0 0V{-stem}", "#3f6b4a", 4),
                    place(0, -stem, leaf(60, 36, tint(LEAF_GREEN, light))),
                    rotate=angle) for angle, stem, light in growth)
    pot = shaded("M58 146L66 196Q68 206 80 206H120Q132 206 134 196L142 146Z", "#f0a07c")
    body = (ground_shadow(100, 206, 60, 11) + "".join(leaves) + pot + rect(52, 134, 96, 20, 8, tint("#f0a07c"))
            + place(100, 175, face()))
    return Sprite("shop/plant", 200, 220, body)


def rug():
    """A slice of fish cake, lying flat."""
    scallops = "".join("A36 24 0 0 1 {} {}".format(x * 162, y * 78)
                       for x, y in (polar(1, step * 20) for step in range(1, 19)))
    swirl = "M0 2a16 9 0 0 1 32 0a38 19 0 0 1 -76 0a62 31 0 0 1 124 0a92 45 0 0 1 -184 0a116 56 0 0 1 60 -50"
    edge = f"M0 -78{scallops}Z"
    body = (place(0, 4, path(edge, INK, stroke="none", opacity=0.1))
            + path(edge, "#fff6ec", stroke="#d9a79c", stroke_width=4)
            + place(6, -2, line(swirl, tint(PINK, 0.15), 11)))
    return Sprite("shop/rug", 360, 190, place(180, 93, body))


def sprites():
    yield from (bench(), vending_machine(), vending_glow(), side_table(), desk_lamp(), plant(), rug())
