"""Everything that tiles: the wall, its curtain and wainscot, and the floors."""

from palette import CREAM, INK, WALL, WOOD, WOOD_DARK, shade, tint
from pieces.ornaments import blossom, sparkle
from svg import Sprite, circle, flat, line, path, place, rect

TILE = 240
HALF = TILE // 2


def wall():
    sprig = path("M0 6Q-10 2 -8 -7Q0 -4 0 6Q0 -4 8 -7Q10 2 0 6Z", "#efc48e")
    return Sprite("shop/wall", 120, 120, flat(rect(0, 0, 120, 120, 0, WALL), rect(30, 0, 60, 120, 0, tint(WALL, 0.25)),
                                              place(60, 30, sprig), circle(60, 90, 3, "#f3d0a0")))


def wainscot():
    body = (flat(rect(0, 0, 120, 96, 0, WOOD_DARK), rect(0, 0, 120, 18, 0, WOOD),
                 rect(0, 18, 120, 8, 0, shade(WOOD_DARK)),
                 rect(0, 78, 120, 18, 0, shade(WOOD_DARK, 0.22)))
            + rect(12, 34, 96, 35, 7, tint(WOOD_DARK, 0.12), stroke=shade(WOOD_DARK, 0.2), stroke_width=3)
            + line("M0 2.5H120M0 93.5H120") + line("M0 18H120", INK, 3))
    return Sprite("shop/wainscot", 120, 96, body)


def curtain():
    """Without an outline, so that the HUD stands out in front of it."""
    def flap(x, colour):
        return path(f"M{x} -6V70C{x} 116 {x + 120} 116 {x + 120} 70V-6Z", colour)

    shadow = place(0, 5, flap(0, INK), flap(120, INK), opacity=0.12)
    return Sprite("shop/curtain", 240, 110, flat(shadow, flap(0, "#ec8d76"), flap(120, "#f7bfa4")))


def ground(colour):
    return flat(rect(0, 0, TILE, TILE, 0, colour))


def mint():
    squares = (rect(x, x, HALF, HALF, 0, "#d2e6d0") + place(x + 60, x + 60, sparkle(17, "#e6f1dc")) for x in (0, HALF))
    return ground("#eaf2de") + flat(*squares)


def wood():
    base, planks = "#f0d2a6", []
    for row, (joint, lightness) in enumerate(((30, 0), (150, 0.18), (85, 0.06), (205, 0.24))):
        y, grain = row * 60, (joint + 40) % 160
        planks += [flat(rect(0, y, TILE, 60, 0, tint(base, lightness))),
                   line(f"M0 {y + 1.5}H{TILE}M{joint} {y + 2}v57", shade(base, 0.14), 3),
                   line(f"M{grain} {y + 24}q22 -5 44 0t30 0M{grain + 20} {y + 40}h34", shade(base, 0.06), 3)]
    return ground(base) + "".join(planks)


def blossoms():
    diamond = path("M120 0L240 120L120 240L0 120Z", "#f9dcdc")
    corners = (place(x, y, blossom("#f9dcdc", CREAM)) for x in (0, TILE) for y in (0, TILE))
    return ground("#fdeeea") + flat(diamond, place(HALF, HALF, blossom("#fff6f2", "#f5c4c4"), scale=1.2), *corners)


def waves():
    scale = "".join(circle(0, 0, radius, "#dfeef6", stroke="#c4deee", stroke_width=4) for radius in (60, 42, 24))
    return ground("#dfeef6") + "".join(place(x + 60 * (row % 2), row * 40, scale)
                                       for row in range(-1, 8) for x in range(0, TILE + 1 - row % 2, HALF))


def tatami():
    def mat(colour):
        weave = "".join(f"M-52 {y}H52" for y in range(-45, 46, 15))
        return rect(-60, -60, 120, 120, 0, colour, stroke="none") + line(weave, shade(colour, 0.07), 3)

    mats = (place(60 + HALF * x, 60 + HALF * y, mat("#e9e5b8" if x == y else "#f1edc8"), rotate=90 * (x == y))
            for x in (0, 1) for y in (0, 1))
    return ground("#e9e5b8") + "".join(mats) + line("M0 0H240V240H0ZM120 0V240M0 120H240", "#c5cc9c", 6)


def sprites():
    yield from (wall(), wainscot(), curtain())
    for name, floor in (("mint", mint), ("wood", wood), ("blossom", blossoms), ("waves", waves), ("tatami", tatami)):
        yield Sprite(f"shop/floor_{name}", TILE, TILE, floor())
