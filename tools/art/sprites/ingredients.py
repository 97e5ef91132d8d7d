"""Noodles, toppings and wrappers, and the catalogues by which the game finds every ingredient's sprites."""

from pieces import noodles
from pieces.cup import HALF_X, MOUTH_Y, SIDES, SLEEVE_Y, in_half
from pieces.curves import centred
from pieces.seasonings import SEASONINGS
from pieces.toppings import TOPPINGS
from pieces.wrappers import WRAPPERS
from svg import ground_shadow


def sprite_name(ingredient, kind):
    return f"ingredients/{ingredient}_{kind}"


def sprites():
    for name, icon in (noodles.ICONS | TOPPINGS).items():
        yield centred(sprite_name(name, "icon"), 110, 110, icon)
    for name, filling in noodles.FILLINGS.items():
        yield centred(sprite_name(name, "tray"), 124, 124, ground_shadow(0, 44, 44, 9), noodles.ICONS[name])
        for side, sign in SIDES.items():
            yield centred(sprite_name(name, side), 200, 160, in_half(side, filling), about=(sign * HALF_X, MOUTH_Y))
    for name, wrapper in WRAPPERS.items():
        yield centred(sprite_name(name, "icon"), 404, 188, wrapper, about=(0, SLEEVE_Y))


def catalogues():
    def fields(name, **kinds):
        return {field: sprite_name(name, kind) for field, kind in kinds.items()}

    noodle_rows = [{"id": name} | fields(name, icon="icon", noodleTraySprite="tray", noodleBowlLeft="left",
                                         noodleBowlRight="right") for name in noodles.ICONS]
    other_rows = [{"id": name} | fields(name, icon="icon") for name in (*SEASONINGS, *TOPPINGS, *WRAPPERS)]
    yield "ingredient_visuals", {"entries": noodle_rows + other_rows}
    yield "broth_visuals", {"entries": [
        {"seasoningId": name, "side": side.title()} | fields(name, sprite=f"broth_{side}")
        for name in SEASONINGS for side in SIDES]}
    yield "seasoning_visuals", {"entries": [
        {"seasoningId": name} | fields(name, moundSprite="mound", packetSprite="packet", tornPacketSprite="torn")
        for name in SEASONINGS]}
