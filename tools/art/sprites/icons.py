"""The small pictures on the menu buttons, each drawn about its centre."""

from palette import CREAM, GOLD, INK, RED, WOOD
from pieces.curves import tube
from pieces.ornaments import LEAF_GREEN, PINK, SKY, polar
from svg import Sprite, circle, ellipse, flat, line, path, place, rect

SIZE = 80


def restart():
    arc, head = "M22 9A24 24 0 1 1 13 -19", "M29 -6L4 -9L24 -30Z"
    return (line(arc, INK, 19) + path(head, INK, stroke_width=10) + line(arc, CREAM, 9)
            + path(head, CREAM, stroke="none"))


def settings():
    corners = (polar(radius, tooth * 45 + turn)
               for tooth in range(8) for radius, turn in ((25, -15), (34, -9), (34, 9), (25, 15)))
    return path("M" + "L".join(f"{x} {y}" for x, y in corners) + "Z", "#cfd8e0") + circle(0, 0, 10, CREAM)


def customise():
    board = "M0 -31C22 -31 35 -17 35 -2C35 14 18 8 13 14C8 20 18 32 -2 32C-22 32 -35 18 -35 0C-35 -18 -20 -31 0 -31Z"
    paints = ((-15, 14, SKY), (-19, -5, LEAF_GREEN), (-3, -17, GOLD), (17, -10, RED))
    return path(board, CREAM) + "".join(circle(x, y, 7, colour, stroke_width=2.5) for x, y, colour in paints)


def home():
    return (path("M-24 -4V31H24V-4L0 -24Z", CREAM) + path("M-8 31V15A8 8 0 0 1 8 15V31Z", WOOD, stroke_width=4)
            + tube("M-29 -1L0 -26L29 -1", RED, 8, 4.5))


def language():
    return (circle(0, 0, 32, "#bfe3f7") + ellipse(0, 0, 14, 32, stroke_width=4)
            + line("M-29 -11H29M-29 11H29", width=4))


SPEAKER = "M-32 -11H-18L2 -28V28L-18 11H-32Z"


def sound():
    return path(SPEAKER, GOLD) + line("M14 -11Q21 0 14 11M24 -22Q38 0 24 22", width=6)


def sound_off():
    """Silent: the waves give way to a cross, and the speaker takes the grey of the switch when off."""
    return path(SPEAKER, "#d9cbbb") + line("M13 -13L35 13M35 -13L13 13", width=6)


def erase():
    return (path("M-10 -23V-32H10V-23") + path("M-23 -14L-19 27Q-18 33 -12 33H12Q18 33 19 27L23 -14Z", CREAM)
            + rect(-29, -24, 58, 12, 5, PINK) + line("M-7 -1V21M7 -1V21", width=4))


def drawings():
    return {
        "resume": path("M-21 -24Q-21 -33 -13 -29L27 -5Q33 0 27 5L-13 29Q-21 33 -21 24Z", CREAM),
        "restart": restart(),
        "settings": settings(),
        "customise": customise(),
        "help": circle(0, 0, 32, CREAM) + line("M-10 -9C-10 -22 11 -22 11 -9C11 -1 0 -2 0 6", width=7)
                + flat(circle(0, 18, 4.5, INK)),
        "home": home(),
        "language": language(),
        "back": path("M-32 0L-3 -27V-11H30V11H-3V27Z", CREAM),
        "sound": sound(),
        "sound_off": sound_off(),
        "erase": erase(),
    }


def sprites():
    for name, drawing in drawings().items():
        yield Sprite(f"ui/icon_{name}", SIZE, SIZE, place(SIZE / 2, SIZE / 2, drawing))
