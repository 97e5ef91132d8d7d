"""The cup's own layers, its highlights and its steam."""

from math import pi, sin

from palette import GOLD, INK, WHITE
from pieces import cup
from pieces.cup import HALF_X, MOUTH_Y, SIDES, SLEEVE_Y, in_half
from pieces.curves import centred, smooth, steps, strand
from pieces.ornaments import sparkle
from svg import circle, ellipse, flat, ground_shadow, line, path, place

STEAM_FRAMES = 12


def soup_highlight():
    return (path("M-178 0C-160-44-80-64-16-64V-40C-80-42-140-28-178 0Z", WHITE, stroke="none")
            + line("M-128 42Q-90 58-44 60", WHITE, 7) + ellipse(-24, 60, 6, 4, WHITE, stroke="none")
            + flat(place(-140, 10, sparkle(15)), place(-40, -14, sparkle(11))))


def side_highlight(side):
    outline = "M-1-81A198 81 0 0 0-1 81Z"
    return place(0, MOUTH_Y, line(outline, GOLD, 24, opacity=0.55), strand(outline, "#ff9a2e", 9, INK, 3.5),
                 line("M-172-39Q-140-66-76-75", WHITE, 3, opacity=0.85), flip=side == "right")


def wisp(x, phase):
    """A ribbon that swells and fades as `phase` goes from 0 to 1, so that the frames loop."""
    foot = 92 - 70 * phase
    spine = [(x + 13 * sin(2 * pi * (t * 1.1 + phase * 0.4)), foot - 112 * t, (7 + 7 * phase) * sin(pi * t) ** 0.8)
             for t in steps(0, 0.999, 10)]
    outline = [(px - width, py) for px, py, width in spine] + [(px + width, py) for px, py, width in spine[::-1]]
    return path(smooth(outline, closed=True), WHITE, stroke=INK, stroke_opacity=0.18, stroke_width=2.5,
                opacity=0.92 * sin(pi * phase) ** 0.7)


def sprites():
    yield centred("counter/cup", 420, 320, cup.body())
    yield centred("counter/cup_shadow", 400, 110, ground_shadow(0, 4, 194, 49))
    yield centred("counter/cup_band", 404, 188, cup.plain_band(), about=(0, SLEEVE_Y))
    yield centred("counter/cup_rim", 420, 190, cup.rim(), about=(0, MOUTH_Y))
    yield centred("counter/cup_lid", 420, 190, cup.lid(), about=(0, MOUTH_Y))
    for side, sign in SIDES.items():
        half = (sign * HALF_X, MOUTH_Y)
        yield centred(f"counter/soup_highlight_{side}", 200, 160, in_half(side, soup_highlight()), about=half)
        yield centred(f"counter/side_highlight_{side}", 230, 190, side_highlight(side), about=half)
    yield centred("counter/steam_puff", 72, 72, *(circle(0, 0, radius, WHITE, stroke="none", opacity=0.2)
                                                  for radius in (34, 28, 22)))
    for frame in range(STEAM_FRAMES):
        wisps = [wisp(x, (frame / STEAM_FRAMES + lead) % 1) for x, lead in ((-44, 0), (0, 0.36), (44, 0.68))]
        yield centred(f"counter/steam_{frame}", 160, 200, *wisps)
