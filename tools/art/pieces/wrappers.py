"""The six wrappers, drawn where they sit on the cup. Their patterns are bold because a bubble shows them tiny."""

from palette import CREAM, GOLD
from pieces.cup import on_sleeve, round_sleeve, sleeve
from pieces.curves import heart_mark, polyline, smooth, steps
from svg import circle, line, path, place


def _stripe(down, colour, width, **style):
    return line(smooth(round_sleeve(down)), colour, width, **style)


def _motif(across, down, *drawing, scale=1):
    return place(*on_sleeve(across, down), *drawing, scale=scale, rotate=-24 * across)


def _classic():
    return sleeve("#df4634", _stripe(0.3, CREAM, 19), _stripe(0.7, CREAM, 19), _stripe(0.5, GOLD, 5))


def _cozy():
    zigzag = [on_sleeve(across, 0.72 if i % 2 else 0.28) for i, across in enumerate(steps(-1, 1, 9))]
    knots = [circle(*on_sleeve(across, 0.2 if i % 2 else 0.8), 8, "#cdeeb0", stroke="none")
             for i, across in enumerate(steps(-1, 1, 9))]
    return sleeve("#4fa463", line(polyline(zigzag), CREAM, 20, stroke_linejoin="miter"), *knots)


def _clear():
    """A sea of curling waves under a pale sky."""
    curl = ((0, 0.76), (0.25, 0.6), (0.34, 0.28), (0.72, 0.2), (0.98, 0.48), (0.66, 0.38), (0.58, 0.62), (0.8, 0.76))
    surface = [on_sleeve(-1.1 + 0.44 * (wave + along), down) for wave in range(5) for along, down in curl]
    return sleeve("#d3eefc", path(smooth(surface) + "V170H-220Z", "#3585d0", stroke="none"))


def _warm():
    star = path("M0-38L11-14 37-11 18 7 23 33 0 20-23 33-18 7-37-11-11-14Z", "#d9661f", stroke="#d9661f",
                stroke_width=8)
    return sleeve("#ffd84f", _motif(0, 0.52, star, scale=1.08),
                  *(_motif(across, 0.52, star, scale=0.7) for across in (-0.6, 0.6)))


def _cute():
    heart = heart_mark(CREAM, stroke="none")
    dots = [circle(*on_sleeve(across, down), 9, CREAM, stroke="none")
            for across in (-0.9, -0.3, 0.3, 0.9) for down in (0.22, 0.78)]
    return sleeve("#f585ae", *dots, *(_motif(across, 0.52, heart, scale=1.8 - abs(across) / 2)
                                      for across in (-0.6, 0, 0.6)))


def _rustic():
    straw = "#f0d3a0"
    uprights = "".join(polyline([on_sleeve(across, -0.1), on_sleeve(across, 1.1)]) for across in steps(-0.8, 0.8, 6))
    return sleeve("#7d4f30", line(uprights, straw, 15, opacity=0.75),
                  *(_stripe(down, straw, 15, opacity=0.75) for down in (0.3, 0.7)))


WRAPPERS = {
    "wrap_red_classic": _classic(),
    "wrap_green_cozy": _cozy(),
    "wrap_blue_clear": _clear(),
    "wrap_yellow_warm": _warm(),
    "wrap_pink_cute": _cute(),
    "wrap_brown_rustic": _rustic(),
}
