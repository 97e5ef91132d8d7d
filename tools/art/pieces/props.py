"""Things that turn up in more than one illustration. Each is drawn round its own origin unless it takes a position."""

import math
import random

from palette import BLUSH, CREAM, GOLD, INK, RED, TEAL, WHITE, WOOD, WOOD_DARK, shade, tint
from pieces.curves import cord, puff
from svg import circle, clipped, element, ellipse, group, line, pair, patch, path, place, rect

NOODLE = "#ffd968"
BLUE = "#5fa8e0"
GREEN = "#6fbf7f"
PINK = "#f79ab8"
PARTY = (RED, GOLD, TEAL, PINK, BLUE)


def backdrop(name, width, height, *colours):
    """A wash from top to bottom."""
    stops = (element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours))
    return (element("linearGradient", *stops, id=name, x2=0, y2=1)
            + rect(0, 0, width, height, fill=f"url(#{name})", stroke="none"))


def sunburst(x, y, colour, rays=14):
    reach = 900
    ray = patch(f"M0 0L{reach} 0L{reach} {reach * math.tan(math.pi / rays)}Z", colour)
    return "".join(place(x, y, ray, rotate=360 * i / rays) for i in range(rays))


def scatter(shapes, columns, rows, width, height, turn=180):
    """The shapes in turn, strewn evenly and always the same way."""
    chance = random.Random(columns * rows)
    return "".join(place((column + chance.random()) * width / columns, (row + chance.random()) * height / rows,
                         shapes[(row * 2 + column) % len(shapes)], scale=chance.uniform(0.7, 1.2),
                         rotate=chance.uniform(-turn, turn))
                   for row in range(rows) for column in range(columns))


def sparkle(x, y, scale=1, colour=WHITE):
    return place(x, y, patch("M0-16Q2-2 16 0Q2 2 0 16Q-2 2-16 0Q-2-2 0-16Z", colour), scale=scale)


def love(x, y, scale=1, rotate=0):
    return place(x, y, path("M0 16C-30-4-14-26 0-10C14-26 30-4 0 16Z", RED, stroke_width=4 / scale), scale=scale,
                 rotate=rotate)


def cloud(x, y, scale=1, colour=WHITE):
    return place(x, y, patch("M-80 24A26 26 0 0 1-72-26A44 44 0 0 1 10-44A34 34 0 0 1 66-22A24 24 0 0 1 80 24Z",
                             colour),
                 scale=scale)


def steam(x, y, scale=1):
    wisp = "c-14-14 14-26 0-42"
    return place(x, y, line(f"M-30 0{wisp}M0-12{wisp}M30 0{wisp}", WHITE, 8, opacity=0.85), scale=scale)


def fish_cake(x, y, scale=1):
    return place(x, y, path(puff(0, 0, 19, 19, 10), WHITE, stroke_width=3.5),
                 line("M0 1a3 3 0 1 1 5-3a7 7 0 0 1-13 4a10 10 0 0 1 12-13", "#f2709c", 3.5), scale=scale)


def chopsticks(x, y, rotate=0, scale=1):
    """The tips are at (x, y), and the handles lie to the right."""
    return place(x, y, path("M0-6L130-22L131-12L0-2Z", RED, stroke_width=3.5),
                 path("M0 3L132 2L132 12L0 7Z", RED, stroke_width=3.5), rotate=rotate, scale=scale)


def cup_front(wrapper=RED, decoration=None):
    """The near side of a cup 160 wide, which stands on the origin and has its rim at y -104."""
    shape = "M-76-104Q0-76 76-104L58-10Q0 10-58-10Z"
    band = path("M-80-76Q0-52 80-76V-34Q0-6-80-34Z", wrapper, stroke_width=4)
    wave = line("M-66-50q11-8 22 3t22 4t22 1t22-1t22-4t22-3", CREAM, 5)
    return (path(shape, CREAM, stroke="none")
            + clipped(path(shape), band, decoration or wave,
                      path("M56-100L40 6H80V-110Z", INK, stroke="none", opacity=0.1))
            + path(shape) + cord("M-77-104Q0-74 77-104", WHITE, 5))


def cup_back(broth="#e9a04e"):
    return ellipse(0, -104, 80, 22, WHITE) + ellipse(0, -102, 70, 14, broth, stroke_width=3)


def _noodle_heap():
    def coil(x, y):
        return place(x, y, path("M-27 14V0A27 25 0 0 1 27 0V14Z", NOODLE, stroke_width=3.5),
                     line("M-18 12V0A18 16 0 0 1 18 0V12M-9 12V1A9 8 0 0 1 9 1V12", "#d99a2f", 2.5))

    seaweed = place(-44, -124, rect(-15, -24, 30, 48, 4, "#3f7457", stroke_width=3.5),
                    line("M-5-15v20M5-15v20", GREEN, 2.5),
                    rotate=-16)
    onions = group(*(circle(x, y, 3.5) for x, y in ((-30, -108), (-10, -128), (4, -104))), stroke="#4fa35c",
                   stroke_width=3)
    return (seaweed + coil(-4, -116) + coil(-38, -102) + coil(38, -103) + coil(2, -95) + onions
            + fish_cake(38, -117, 0.9))


def noodle_cup(x, y, scale=1, wrapper=RED, decoration=None):
    return place(x, y, cup_back(), _noodle_heap(), cup_front(wrapper, decoration), scale=scale)


def cup_face():
    """A decoration for a cup that is pleased with itself."""
    return (pair(circle(24, -48, 5, INK, stroke="none"), circle(25, -50, 1.6, WHITE, stroke="none"),
                 ellipse(40, -41, 8, 5, tint(BLUSH), stroke="none")) + line("M-9-42Q0-31 9-42", width=4))


def sealed_cup(x, y, wrapper, scale=1, rotate=0):
    return place(x, y, path("M-36-52L-28 0H28L36-52Z", CREAM),
                 path("M-34-38L-30-14H30L34-38Z", wrapper, stroke_width=4),
                 rect(-41, -60, 82, 11, 5, WHITE, stroke_width=4.5), scale=scale, rotate=rotate)


def lantern(x, y, scale=1, colour=RED):
    """Hangs from (x, y)."""
    ribs = line("M-37 50Q0 58 37 50M-42 72Q0 80 42 72M-37 94Q0 102 37 94", shade(colour, 0.25), 3)
    return place(x, y, circle(0, 72, 68, "#fff3b8", stroke="none", opacity=0.35), line("M0 0V20M0 126v14"),
                 path("M-5 138h10l4 22h-18Z", GOLD, stroke_width=4), rect(-20, 16, 40, 112, 5, "#6b4636"),
                 ellipse(0, 72, 44, 47, colour), ribs, fish_cake(0, 74, 1.05), scale=scale)


def bunting(left, right, y, sag, flags):
    def flag(i):
        along = (i + 0.5) / flags
        slope = math.degrees(math.atan2(4 * sag * (1 - 2 * along), right - left))
        return place(left + (right - left) * along, y + 4 * sag * along * (1 - along),
                     path("M-21 0H21L0 42Z", PARTY[i % len(PARTY)], stroke_width=4), rotate=slope)

    return (line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", width=4)
            + "".join(map(flag, range(flags))))


def table(y, width):
    """A wooden top from y down, wider than the picture."""
    return (rect(-10, y, width + 20, 300, fill=WOOD)
            + line(f"M20 {y + 34}h90M{width - 130} {y + 26}h80M{width - 90} {y + 70}h70M50 {y + 80}h50", WOOD_DARK, 4))


def potted_plant(x, y, scale=1):
    leaf = path("M0 0Q-30-50 0-96Q30-50 0 0Z", GREEN, stroke_width=4.5) + line("M0-10V-66", shade(GREEN, 0.25), 3)
    return place(x, y, *(place(0, -48, leaf, rotate=turn) for turn in (-38, 38, 0)),
                 path("M-32-48L-24 0H24L32-48Z", "#e0825c"), rect(-38, -60, 76, 17, 6, "#eb9a74"), scale=scale)
