"""The eight regulars. Heads are drawn round their middle, clothes and tails from the neck down."""

from dataclasses import dataclass

from palette import BLUSH, CREAM, GOLD, INK, RED, WHITE, shade
from pieces.curves import cord, puff
from pieces.faces import Features
from svg import circle, ellipse, group, line, pair, patch, path, place, rect

ROUND_HEAD = "M0-56C46-56 75-30 77 10C78 44 44 57 0 57S-78 44-77 10C-75-30-46-56 0-56Z"


@dataclass(frozen=True)
class Character:
    id: str
    fur: str
    top: str  # the colour of the body and the sleeves
    legs: str
    shoes: str
    paws: str = None  # when they differ from the fur
    head: str = ROUND_HEAD
    features: Features = Features()
    ears: str = ""  # behind the head
    markings: str = ""  # cut to the head
    trimmings: str = ""  # over the face: nose, whiskers, hat
    outfit: str = ""  # cut to the body
    collar: str = ""  # over the body, under the chin
    tail: str = ""
    girth: float = 50  # half the width at the hips
    lean: float = 1  # which way, and how far, the head tips


def flower(x, y, radius, colour=WHITE):
    return path(puff(x, y, radius * 0.72, radius * 0.72, 6), colour, stroke_width=3) + circle(
        x, y, radius * 0.32, GOLD, stroke_width=2.5)


def _nose(colour=INK, y=15):
    return path(f"M-7 {y - 3}Q0 {y - 6} 7 {y - 3}Q5 {y + 4} 0 {y + 4}T-7 {y - 3}Z", colour, stroke_width=2.5)


def _buttons(colour, *points):
    return "".join(circle(x, y, 4, colour, stroke_width=2.5) for x, y in points)


def _stripes(colour):
    return line("".join(f"M-70 {y}Q0 {y + 10} 70 {y}" for y in range(12, 90, 16)), colour, 7)


BEAR = Character(
    "bear", fur="#c98f5e", top=CREAM, legs="#5f9bd8", shoes="#8a5636", girth=57,
    head="M0-56C48-56 78-30 81 10C83 45 46 58 0 58S-83 45-81 10C-78-30-48-56 0-56Z",
    features=Features(eye=(36, 0), cheek=(57, 22), mouth_y=26),
    ears=pair(circle(56, -49, 23, "#c98f5e"), circle(57, -50, 11, "#f3d3ac", stroke="none")),
    markings=ellipse(0, 27, 28, 23, "#fbeed8", stroke="none"),
    trimmings=ellipse(0, 15, 9.5, 6.5, INK, stroke="none") + place(
        -4, -50, circle(0, -33, 8, CREAM, stroke_width=4), path("M-30 0Q-30-28 0-28T30 0Z", RED),
        line("M-12-19v12M0-22v14M12-19v12", shade(RED, 0.25), 3), rect(-35, -7, 70, 15, 7, "#f4826b"), rotate=-7),
    outfit=group(path("M-70 58Q-36 58-30 28H30Q36 58 70 58V99H-70Z", "#5f9bd8"),
                 pair(path("M18 30L22-4H35L30 30Z", "#5f9bd8")), path("M-14 48H14V58Q0 72-14 58Z", "#8dbbe8"),
                 stroke_width=4) + _buttons(GOLD, (-23, 35), (23, 35)),
    tail=circle(56, 72, 13, "#c98f5e"))

CAT = Character(
    "cat", fur="#fff6e8", top="#f28b78", legs="#fff6e8", shoes="#c9493c", girth=46, lean=-1.2,
    head="M0-53C44-53 70-32 75 2L83 12L76 17L81 27L70 31C60 50 32 56 0 56S-60 50-70 31L-81 27L-76 17L-83 12L-75 2"
         "C-70-32-44-53 0-53Z",
    features=Features(mouth_y=23, cheek=(48, 24)),
    ears="".join(place(0, 0, path("M20-48Q42-76 62-82Q74-58 69-20Z", colour),
                       patch("M37-49Q47-63 58-68Q63-54 62-38Z", "#f7b1b1"), flip=flip)
                 for colour, flip in (("#f2a952", False), ("#7d6558", True))),
    markings=patch("M8-60Q8-12 46-12Q66-12 84 0V-60Z", "#f2a952") + patch("M-30-60Q-30-26-84-18V-60Z", "#7d6558")
             + line("M26-52l2 14M41-48v13", "#d9822f", 5),
    trimmings=_nose("#f08c94", 14) + pair(line("M66 12l26-5M66 22l25 4", width=3)),
    outfit=path("M-70 62Q0 74 70 62V99H-70Z", "#46588f", stroke_width=4)
           + line("M-30 70l-3 20M-10 72l-1 20M10 72l1 20M30 70l3 20", "#7f90c4", 3),
    collar=pair(path("M0 24L38 16L34-2H0Z", WHITE, stroke_width=4)) + circle(0, 25, 9, GOLD, stroke_width=3.5)
           + line("M0 27v5", width=3),
    tail=cord("M36 74Q80 80 76 50Q73 34 86 28", "#f2a952", 14) + line("M77 39Q79 31 86 28", "#7d6558", 14))

RABBIT = Character(
    "rabbit", fur="#fbe3e8", top=WHITE, legs="#fbe3e8", shoes="#e8788f", girth=50, lean=0.8,
    head="M0-47C42-47 68-24 72 14C74 45 42 57 0 57S-74 45-72 14C-68-24-42-47 0-47Z",
    features=Features(eye=(30, 6), cheek=(49, 27), mouth_y=27, mouth_scale=0.9),
    ears=path("M-46-32C-70-62-68-90-50-91C-28-92-14-66-14-42Z", "#fbe3e8")
         + patch("M-38-42C-53-62-55-78-48-79C-38-79-28-62-27-44Z", "#f6a5ba")
         + path("M12-42C12-70 26-88 46-86C60-82 56-56 46-32Z", "#fbe3e8")
         + patch("M25-44C25-60 31-72 40-72C46-66 42-52 37-40Z", "#f6a5ba")
         + path("M36-85C60-94 90-72 90-52C88-38 58-46 46-70", "#fbe3e8"),
    markings=ellipse(0, 32, 24, 18, "#fff7f7", stroke="none"),
    trimmings=_nose("#f08c94", 18) + flower(-48, -33, 16),
    outfit=path("M-24-4L-22 34Q-40 44-70 50V99H70V50Q40 44 22 34L24-4Z", "#86cfa3", stroke_width=4)
           + group(*(circle(x, y, 3.5, WHITE) for x, y in ((-36, 62), (-12, 56), (12, 56), (36, 62), (-24, 76), (0, 72),
                                                           (24, 76))), stroke="none"),
    collar=pair(path("M0 4Q4 24 20 21Q32 16 30-2Z", WHITE, stroke_width=3.5)),
    tail=path(puff(55, 70, 12, 12, 7), WHITE, stroke_width=4))

FOX = Character(
    "fox", fur="#f5924a", top="#506fae", legs="#5d4034", shoes="#5d4034", paws="#7a5240", girth=46,
    head="M0-53C40-53 64-34 72-4Q78 10 91 17Q84 25 76 26L81 35C56 50 28 57 0 57S-56 50-81 35L-76 26Q-84 25-91 17"
         "Q-78 10-72-4C-64-34-40-53 0-53Z",
    features=Features(eye=(32, -1), cheek=(54, 27), mouth_y=28),
    ears=pair(path("M16-48Q36-80 64-89Q78-56 67-16Z", "#f5924a"), patch("M34-48Q44-64 57-68Q63-52 61-34Z", CREAM),
              path("M45-79Q54-86 64-89Q68-79 70-68Q56-70 45-79Z", "#5d4034", stroke_width=3)),
    markings=patch("M-95 10Q-56 6-36 15Q-14 24 0 12Q14 24 36 15Q56 6 95 10V70H-95Z", CREAM)
             + pair(ellipse(25, -24, 7, 4.5, "#ffd9ae", stroke="none")),
    trimmings=_nose(INK, 17),
    outfit=line("M0 20V90M-36 62l14 3M36 62l-14 3", width=3.5) + _buttons(GOLD, (9, 50), (9, 68)),
    collar=path("M-32 12L-36 60L-15 62L-12 14Z", "#ffd35e", stroke_width=4) + line("M-31 44l13 1M-32 53l13 1", RED, 4)
           + path("M-40-4H40Q46 8 38 16Q0 30-38 16Q-46 8-40-4Z", "#ffd35e", stroke_width=4),
    tail=path("M36 80C76 94 108 66 100 14C70 20 66 46 38 52Z", "#f5924a")
         + path("M100 14Q103 32 99 48L90 41L84 47L80 37L70 35Q82 18 100 14Z", CREAM, stroke_width=4))

KOALA = Character(
    "koala", fur="#bcc2d0", top="#b79ad8", legs="#bcc2d0", shoes="#8a5f9e", girth=53, lean=-0.7,
    head="M0-55C44-55 70-30 72 10C73 44 42 57 0 57S-73 44-72 10C-70-30-44-55 0-55Z",
    features=Features(eye=(35, 0), cheek=(50, 29), mouth_y=31, mouth_scale=0.85, brow_lift=29),
    ears=pair(path(puff(68, -32, 29, 30, 9), "#bcc2d0"), path(puff(70, -30, 15, 16, 7), "#f7e3ec", stroke="none"))
         + line("M-27-80L25-64", width=4) + circle(-28, -80, 5, RED, stroke_width=3)
         + circle(0, -64, 18, "#f1f0f5") + line("M-7-68q6-7 14 0", "#b4b4c6", 3),
    markings=pair(path("M0-60V-46Q20-24 60-34V-60Z", "#f1f0f5", stroke_width=3.5),
                  circle(35, 0, 19, "#e6ecf5", stroke="none")),
    trimmings=group(pair(circle(35, 0, 19), path("M54-3L70-7")), path("M-16-4Q0-12 16-4"), stroke="#a8503f",
                    stroke_width=3.5)
              + path("M0-6Q12-6 13 14Q13 25 0 25T-13 14Q-12-6 0-6Z", "#5d4a4c", stroke_width=3)
              + line("M3 1q3 2 3 7", "#a79a9c", 3),
    outfit=path("M-18-4L-8 40V99H8V40L18-4Z", CREAM, stroke_width=3.5)
           + pair(rect(22, 56, 20, 16, 4, "#d5c2ec", stroke_width=3)) + _buttons(BLUSH, (0, 52), (0, 68)),
    collar=group(*(circle(x, 20 - x * x / 55, 5, WHITE) for x in (-27, 27, -18, 18, -9, 9, 0)), stroke_width=2.5))

FROG = Character(
    "frog", fur="#93cf72", top="#ffd54f", legs="#93cf72", shoes=RED, girth=53, lean=1.2,
    head="M-14-38Q0-40 14-38C16-76 72-76 69-28C80-16 85 0 85 14C85 46 46 57 0 57S-85 46-85 14C-85 0-80-16-69-28"
         "C-72-76-16-76-14-38Z",
    features=Features(eye=(42, -35), cheek=(58, 12), mouth_y=8, mouth_scale=1.45, brow_lift=18),
    markings=patch("M-90 28Q0 12 90 28V70H-90Z", "#e6f4c2") + pair(circle(42, -36, 18, WHITE, stroke="none")),
    trimmings=pair(circle(7, -6, 2.3, INK, stroke="none"))
              + line("M0-41q-2-14 3-24", width=4) + path("M3-64Q-6-88 16-88Q24-70 3-64Z", "#5aa860", stroke_width=3.5),
    outfit=line("M0 10V95", width=3.5) + line("M-8 40H8M-8 58H8", "#a8683a", 6)
           + pair(path("M22 58h22v8q-11 6-22 0Z", "#ffe9a0", stroke_width=3)),
    collar=pair(path("M0 10L18 26L44 10L38-4H0Z", "#ffe58a", stroke_width=4)))

PENGUIN = Character(
    "penguin", fur="#56678c", top="#56678c", legs="#ffb13d", shoes="#ffb13d", girth=56, lean=-1,
    head="M0-58C44-58 70-28 72 12C73 44 44 57 0 57S-73 44-72 12C-70-28-44-58 0-58Z",
    features=Features(eye=(29, 3), cheek=(46, 26), mouth_y=20, beak=True),
    markings=patch("M0-12C10-44 60-40 62 14Q62 58 0 58T-62 14C-60-40-10-44 0-12Z", WHITE),
    trimmings=place(14, -52, path("M-27 0Q-29-32 0-32T27 0Z", "#9a6a48"),
                    path("M-27 0V-10H27V0Z", RED, stroke_width=3.5),
                    rect(-41, -3, 82, 10, 5, "#9a6a48"), rotate=12),
    outfit=ellipse(0, 48, 38, 56, WHITE, stroke="none"),
    collar=path("M-5 18L-11 54L0 66L11 54L5 18Z", RED, stroke_width=3.5) + line("M-5 38l10-6M-7 51l14-8", GOLD, 3)
           + path("M-9 6H9L5 20H-5Z", RED, stroke_width=3.5),
    tail=path("M44 62Q62 78 76 78Q64 92 40 84Z", "#56678c"))

SHEEP = Character(
    "sheep", fur="#f3d2b0", top=WHITE, legs="#d9a97f", shoes="#5d4034", paws="#d9a97f", girth=49, lean=0.9,
    head="M0-46C38-46 60-24 62 12C63 44 36 57 0 57S-63 44-62 12C-60-24-38-46 0-46Z",
    features=Features(eye=(27, 8), cheek=(43, 28), mouth_y=30, mouth_scale=0.85, brow_lift=19),
    ears=path(puff(0, -6, 74, 56, 13), CREAM)
         + pair(path("M54-10Q88-18 100 10Q72 24 54 8Z", "#e6b98f"), patch("M66-2Q80-5 88 6Q76 10 66 4Z", BLUSH)),
    trimmings=_nose("#b9705e", 20) + path(puff(0, -42, 48, 17, 9), CREAM, stroke_width=4)
              + place(-22, -60, line("M0-20l2-8", width=6), path("M-38 4C-54-26 52-32 42 0Q0-4-38 4Z", "#3aa397"),
                      line("M-24-10q10-6 22-6", "#8fdad0", 3.5), rotate=-14),
    outfit=_stripes("#4f7fc0"),
    collar=path("M-32-2H32Q24 18 0 20T-32-2Z", RED, stroke_width=3.5)
           + path("M16 14L36 20L28 30ZM16 14L20 36L8 32Z", RED, stroke_width=3.5),
    tail=path(puff(54, 68, 11, 11, 6), CREAM, stroke_width=4))

CAST = (BEAR, CAT, RABBIT, FOX, KOALA, FROG, PENGUIN, SHEEP)
