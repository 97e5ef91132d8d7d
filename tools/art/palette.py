"""The colours that the whole shop is drawn in."""

INK = "#4a2c21"
CREAM = "#fffaf0"
WHITE = "#ffffff"
GOLD = "#ffd04a"
RED = "#e8553f"
BLUSH = "#f59a9a"
ORANGE = "#ffae66"
TEAL = "#7fcfc2"
WOOD = "#e6b47f"
WOOD_DARK = "#c8895a"
WALL = "#fae0b8"


def mix(colour, other, amount):
    """`colour` moved by `amount` (0 to 1) toward `other`."""
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def shade(colour, amount=0.15):
    """Shadows lean toward the ink, which keeps them warm."""
    return mix(colour, INK, amount)


def tint(colour, amount=0.3):
    return mix(colour, WHITE, amount)
