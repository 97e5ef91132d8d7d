"""Expressions that fit any head. The origin is the middle of the head."""

from dataclasses import dataclass, replace

from palette import BLUSH, INK, WHITE
from svg import circle, clipped, ellipse, group, line, pair, path, place

TEAR = "#9fdcf7"
MOUTH = "#a83a34"
BEAK = "#ffb13d"


@dataclass(frozen=True)
class Features:
    """Where one character's face has its parts."""
    eye: tuple = (32, 2)
    cheek: tuple = (52, 23)
    mouth_y: float = 25
    mouth_scale: float = 1
    brow_lift: float = 21
    beak: bool = False


@dataclass(frozen=True)
class Expression:
    eyes: str
    mouth: str
    troubled: bool = False
    mark: str = None

    def blinking(self):
        return replace(self, eyes="shut" if self.troubled else "smiling")


HAPPY = Expression("open", "smile")
SAD = Expression("open", "frown", troubled=True, mark="sweat")
DISAPPOINTED = Expression("brimming", "wail", troubled=True, mark="tears")
LAUGHING = Expression("smiling", "laugh")
CONTENT = Expression("smiling", "closed")
AMAZED = Expression("starry", "round")
SLURPING = Expression("smiling", "round")
ASLEEP = Expression("shut", "round")
SCORCHED = Expression("squeezed", "laugh", mark="sweat")


def drop(x, y, scale=1):
    return place(x, y, path("M0-13Q9 0 9 5A9 9 0 0 1-9 5Q-9 0 0-13Z", TEAR, stroke_width=3), scale=scale)


def _spot(x, y, radius):
    return circle(x, y, radius, WHITE, stroke="none")


_EYES = {
    "open": ellipse(0, 0, 9, 11, INK, stroke="none") + _spot(2.8, -4, 3.6) + _spot(-3, 4.5, 1.6),
    "brimming": ellipse(0, 0, 11, 11, INK, stroke="none") + _spot(3, -4, 4.2) + _spot(-4.5, 1, 2.2)
                + path("M-13 7Q-6 3 0 6T13 7Q12 13 0 13T-13 7Z", TEAR, stroke="none"),
    "starry": ellipse(0, 0, 11, 12.5, INK, stroke="none")
              + path("M0-9Q1-1 8 0Q1 1 0 9Q-1 1-8 0Q-1-1 0-9Z", "#fff3b8", stroke="none"),
    "smiling": line("M-10 4Q0-10 10 4"),
    "shut": line("M-10 1Q0 10 10 1"),
    "squeezed": line("M9-8L-8 0L9 8"),
}


def _open_mouth(outline, tongue_y):
    return (path(outline, MOUTH, stroke="none")
            + clipped(path(outline), ellipse(0, tongue_y, 10, 8, BLUSH, stroke="none"))
            + path(outline, stroke_width=4))


_MOUTHS = {
    "smile": _open_mouth("M-12 0Q-5 3 0-1Q5 3 12 0Q11 17 0 17T-12 0Z", 16),
    "laugh": _open_mouth("M-15-1Q0 2 15-1Q14 22 0 22T-15-1Z", 19),
    "closed": line("M-13 1Q-7 9 0 1Q7 9 13 1", width=4),
    "frown": line("M-10 10Q0 0 10 10", width=4.5),
    "wail": _open_mouth("M-15 17Q-14 1 0 1T15 17Q8 20 0 17Q-8 20-15 17Z", 20),
    "round": ellipse(0, 8, 6, 7, MOUTH, stroke_width=4),
}


def _beak(mouth):
    gape = {"smile": 20, "laugh": 26, "wail": 24, "round": 17}.get(mouth)
    corner = 8 if mouth in ("frown", "wail") else 0
    jaw = path(f"M-13 {corner}Q-11 {gape} 0 {gape}T13 {corner}Z", MOUTH, stroke_width=4) if gape else ""
    return jaw + path(f"M-17 {corner}Q-10-10 0-10T17 {corner}Q8 6 0 10Q-8 6-17 {corner}Z", BEAK, stroke_width=4)


def gloom():
    """The blue shadow that falls over a forehead; to be cut to the head."""
    return group(ellipse(0, -58, 110, 46, "#5b63b7", stroke="none", opacity=0.38),
                 line("M-14-60v30M0-60v37M14-60v30", "#4a4a94", 3.5))


def face(features, expression):
    eye_x, eye_y = features.eye
    eye = _EYES[expression.eyes]
    parts = [pair(ellipse(*features.cheek, 12, 7.5, BLUSH, stroke="none", opacity=0.85))]
    if expression.mark == "tears":
        parts.append(pair(path(f"M{eye_x - 6} {eye_y + 8}h14q5 18 3 {38 - eye_y}q-7 7-14 2q1-18-3 {eye_y - 40}Z", TEAR,
                               stroke="#4f9fd0", stroke_width=2.5)))
    # Both eyes catch the light on the same side, so only the screwed-up pair is mirrored.
    parts += [place(eye_x, eye_y, eye), place(-eye_x, eye_y, eye, flip=expression.eyes == "squeezed")]
    if expression.troubled:
        parts.append(pair(line(f"M{eye_x - 11} {eye_y - features.brow_lift - 2}q8 8 22 9", width=4.5)))
    mouth = _beak(expression.mouth) if features.beak else _MOUTHS[expression.mouth]
    parts.append(place(0, features.mouth_y, mouth, scale=features.mouth_scale))
    return "".join(parts)
