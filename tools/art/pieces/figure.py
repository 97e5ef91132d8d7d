"""Puts a character in a pose. The origin is on the ground between the feet; a pose's points are from the neck."""

import re
from dataclasses import dataclass

from palette import GOLD, INK, RED, WHITE, shade, tint
from pieces.curves import cord
from pieces.faces import HAPPY, drop, face, gloom
from svg import OUTLINE_WIDTH, circle, clipped, ellipse, group, line, pair, path, place

HEAD_ABOVE_NECK = 50
SHOULDER = (33, 18)

# An arm is the point its elbow bends toward and its paw, as if it were the arm on the right of the picture.
HANGING = ((56, 32), (59, 54))
ON_HIP = ((76, 36), (48, 54))
AT_CHEST = ((54, 48), (25, 35))
IN_LAP = ((60, 48), (31, 48))
OFFERING = ((58, 46), (66, 25))
WAVING = ((66, 22), (82, -6))
CHEERING = ((70, 12), (90, -22))
REACHING = ((58, 30), (84, 28))


@dataclass(frozen=True)
class Pose:
    left: tuple = HANGING
    right: tuple = HANGING
    legs: str = "standing"  # or "stepping", "leaping", "sitting"
    tilt: float = 0
    holding: str = ""  # drawn under the paws

    @property
    def neck_height(self):
        return 98 if self.legs == "sitting" else 112

    @property
    def head_height(self):
        return self.neck_height + HEAD_ABOVE_NECK


def coin():
    return (circle(0, 0, 21, GOLD, stroke_width=4) + circle(0, 0, 13.5, stroke="#d99a1f", stroke_width=3)
            + path("M-4.5-4.5h9v9h-9Z", "#d99a1f", stroke="#d99a1f", stroke_width=2) + line("M-14-8q3-6 9-8", WHITE, 3))


def receipt():
    return (path("M-20-25H20V25l-6.7-5-6.6 5-6.7-5-6.7 5-6.6-5-6.7 5Z", WHITE, stroke_width=4)
            + line("M-7-15H7", RED, 4.5) + line("M-11-4H11M-11 5H4", "#b3a094", 3.5))


def head(character, expression=HAPPY):
    outline = path(character.head)
    shadow = gloom() if expression.mark == "tears" else ""
    return (character.ears + path(character.head, character.fur, stroke="none")
            + clipped(outline, character.markings, shadow) + outline
            + face(character.features, expression) + character.trimmings
            + (drop(63, -14, 1.15) if expression.mark == "sweat" else ""))


def _body(character):
    hip = character.girth
    shape = f"M-30-4C{-hip} 10 {-hip - 4} 50 {-hip} 72Q{4 - hip} 88 0 88T{hip} 72C{hip + 4} 50 {hip} 10 30-4Z"
    chin_shadow = ellipse(0, 2, 52, 15, INK, stroke="none", opacity=0.14)
    return (path(shape, character.top, stroke="none") + clipped(path(shape), character.outfit, chin_shadow)
            + path(shape))


def _leg(character, swing=0):
    shoe = path("M-12 22Q2 15 14 22Q23 28 19 33H-12Q-15 28-12 22Z", character.shoes, stroke_width=4.5)
    return place(21, 77, cord("M0 0V20", character.legs, 19), shoe, rotate=-swing)


def _standing_legs(character, legs):
    left, right = {"standing": (0, 0), "stepping": (0, 32), "leaping": (24, 58)}[legs]
    return place(0, 0, _leg(character, left), flip=True) + _leg(character, right)


def _seated_legs(character):
    """Stuck straight out, so that we see the soles."""
    sole = (ellipse(0, 0, 16, 20, character.shoes, stroke_width=4.5)
            + ellipse(0, -4, 8, 9, tint(character.shoes, 0.5), stroke="none")
            + line("M-4 11h8", tint(character.shoes, 0.5), 4))
    return pair(cord("M22 72L38 78", shade(character.legs, 0.05), 22), place(44, 78, sole, rotate=20))


def _sleeve(character, arm):
    (elbow_x, elbow_y), (paw_x, paw_y) = arm
    d = f"M{SHOULDER[0]} {SHOULDER[1]}Q{elbow_x} {elbow_y} {paw_x} {paw_y}"
    # The outline stops short of the shoulder, so that the sleeve grows out of the body.
    return line(d, INK, 27, stroke_linecap="butt") + line(d, character.top, 18)


def _paw(character, arm):
    return circle(*arm[1], 12, character.paws or character.fur, stroke_width=4.5)


def figure(character, pose=Pose(), expression=HAPPY):
    def both(part):
        return place(0, 0, part(character, pose.left), flip=True) + part(character, pose.right)

    seated = pose.legs == "sitting"
    tipped_head = place(0, 0, place(0, -HEAD_ABOVE_NECK, head(character, expression)), rotate=pose.tilt)
    return place(0, -pose.neck_height, character.tail, "" if seated else _standing_legs(character, pose.legs),
                 _body(character), _seated_legs(character) if seated else "", both(_sleeve), character.collar,
                 tipped_head, pose.holding, both(_paw))


def silhouette(drawing, colour, margin=0):
    """The drawing's silhouette in one colour, `margin` larger all round."""
    drawing = re.sub(r'(fill|stroke)="#\w+"', rf'\1="{colour}"', drawing)
    drawing = re.sub(r'stroke-width="([\d.]+)"', lambda width: f'stroke-width="{float(width[1]) + 2 * margin}"',
                     drawing)
    drawing = re.sub(r' (fill-|stroke-)?opacity="[\d.]+"', "", drawing)
    return group(drawing, stroke=colour, stroke_width=OUTLINE_WIDTH + 2 * margin)
