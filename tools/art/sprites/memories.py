"""The pictures of the memory wall, and the shadows that wait in their places."""

from palette import CREAM, GOLD, INK, WHITE, tint
from pieces import snapshots
from pieces.figure import head, silhouette
from pieces.ornaments import halo
from pieces.props import PARTY, love
from svg import Sprite, circle, clipped, ellipse, flat, line, pair, path, place, rect

SHADOW = "#a67c55"


def _picture(index, scene):
    window = rect(0, 0, snapshots.WIDTH, snapshots.HEIGHT, 12)
    tally = (love(275 + (i - index / 2) * 40, 516, 0.85) for i in range(index + 1))
    tape = place(275, 22, rect(-62, -17, 124, 34, 4, PARTY[(index + 2) % len(PARTY)], stroke_width=4),
                 line("M-44 9l12-18M-18 9l12-18M8 9l12-18M34 9l12-18", WHITE, 5, opacity=0.6),
                 rotate=3 if index % 2 else -3)
    return Sprite(f"memory/picture_{index}", 550, 550, rect(7, 7, 536, 536, 22, CREAM, stroke_width=9)
                  + place(30, 31, clipped(window, scene()), window, scale=0.98) + "".join(tally) + tape)


def _locked(name, star, blinking):
    card = rect(4, 4, 92, 92, 8)
    eye = (line("M-12 0Q0 10 12 0", CREAM, 6) if blinking
           else ellipse(0, 0, 12, 14, INK, stroke=CREAM, stroke_width=4) + circle(-3, -5, 5, WHITE, stroke="none"))
    shape = silhouette(head(star) + ellipse(0, 90, 56, 50, SHADOW), SHADOW)
    return Sprite(name, 100, 100, rect(4, 4, 92, 92, 8, "#dfbd8f", stroke="none")
                  + clipped(card, place(50, 58, shape, pair(place(*star.features.eye, eye)), scale=0.42))
                  + rect(4, 4, 92, 92, 8, stroke="#8a6244", stroke_width=3))


def _glow():
    ray = path("M0 0L-44 -450Q0 -490 44 -450Z", tint(GOLD, 0.45))
    rays = flat(*(place(0, 0, ray, rotate=angle) for angle in range(0, 360, 20)), opacity=0.7)
    return Sprite("memory/glow", 1100, 1100, place(550, 550, rays + halo(550, strength=1)))


def sprites():
    yield _glow()
    for index, (scene, star) in enumerate(snapshots.SNAPSHOTS):
        yield _picture(index, scene)
        yield _locked(f"memory/locked_{index}", star, blinking=False)
        yield _locked(f"memory/locked_{index}_blink", star, blinking=True)
