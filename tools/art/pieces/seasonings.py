"""What sets each of the eight seasonings apart: its colours, its emblem (about 64 square) and its garnish."""

from dataclasses import dataclass

from palette import CREAM, INK, RED, WHITE
from pieces.curves import gloss, strand
from svg import circle, ellipse, group, line, path, place, rect

LEAF = "#5fb257"


@dataclass(frozen=True)
class Seasoning:
    colour: str  # of the packet
    powder: str
    broth: str
    emblem: str
    garnish: str  # one floating piece, about 22 across


def _chilli():
    return (strand("M17-20Q17-29 25-30", LEAF, 3, edge_width=3)
            + path("M4-17C2 4-10 14-29 19C-30 31 26 34 27-11Z", "#e83a28") + gloss("M11-5Q8 7-1 14", 3.5)
            + path("M2-15Q6-25 18-22Q29-19 29-8L20-11 14-8 10-14Z", LEAF))


def _curry_rice():
    return (path("M-27 6C-32-6-24-12-20-13C-18-24-6-25-2-20C8-22 12-8 8 6Z", WHITE)
            + path("M-8 8C-8-4 2-3 4-11C16-17 29-8 28 8Z", "#b9661a")
            + rect(9, -8, 8, 7, 2, "#ff9a48", stroke="none") + rect(0, -1, 7, 6, 2, "#ffe9a8", stroke="none")
            + line("M-19-4l3-2M-11-13l3 1", "#c9b596", 2.5) + path("M-34 6H34Q28 24 0 24Q-28 24-34 6Z", "#f7d774"))


def _peppercorns():
    def berry(x, y):
        return place(x, y, circle(0, 0, 12.5, "#a82f5c"), line("M-4 0H4M0-4V4", "#ffc9d6", 2.5))

    return (path("M0-16Q6-34 24-28Q18-12 0-16Z", LEAF) + line("M-6-29Q0-22 0-14")
            + berry(0, -5) + berry(-14, 17) + berry(14, 17))


def _garlic():
    return (path("M-5-29L5-30C5-12 29-12 29 9C29 24 12 27 0 27C-12 27-29 24-29 9C-29-12-5-12-5-29Z", WHITE)
            + line("M-4-10C-16 2-16 18-7 26M4-10C16 2 16 18 7 26", "#8d6fb8", 3)
            + line("M-5 28l-2 4M0 28v4M5 28l2 4", width=2.5))


def _fish():
    return (path("M12 0L31-15Q26 0 31 15Z", "#f58f5c") + path("M-12-15Q0-29 10-10Z", "#f58f5c")
            + path("M-32 1C-20-23 10-21 19 0C10 22-20 23-32 1Z", "#62b4ea") + line("M-10-10Q-4 0-10 11", width=3)
            + line("M2-6q4 5 0 11", WHITE, 3) + circle(-19, -2, 3, INK, stroke="none"))


def _leaf():
    return (path("M-21 21C-36-12-4-29 27-27C30 4 12 35-21 21Z", LEAF)
            + line("M-18 18L15-15M-8 8L-10-7M-8 8L7 11M3-3L2-15M3-3L15-1", "#e3f6c8", 3)
            + line("M-28 28L-20 20", width=5))


def _drop():
    return path("M0-31C8-16 22-4 22 9A22 21 0 0 1-22 9C-22-4-8-16 0-31Z", "#c4f0f4") + gloss("M-12 7Q-13 17-4 20", 5, 1)


def _soy_bottle():
    return (path("M-7-18C-7-4-20 6-20 21Q-20 30-10 30H10Q20 30 20 21C20 6 7-4 7-18Z", "#7a4022")
            + rect(-10, 9, 20, 13, 4, CREAM, stroke="none") + rect(-11, -30, 22, 13, 4, RED)
            + gloss("M-4-6Q-6 0-9 4", 2.5, 0.5))


def _emblem(drawing):
    return group(drawing, stroke_width=4)


def _garnish(*drawing):
    return group(*drawing, stroke_width=2.2)


_SCALLION = _garnish(ellipse(0, 0, 8, 6, "#7cc45e"), ellipse(0, 0, 3.5, 2.4, "#effadb", stroke="none"))

SEASONINGS = {
    "season_spicy": Seasoning("#ea4a36", "#ee5a3a", "#ea5a34", _emblem(_chilli()), _garnish(
        ellipse(0, 0, 10, 7.5, "#d42a1e"), ellipse(0, 0, 5.5, 3.6, "#ffd9a0", stroke="none"))),
    "season_curry": Seasoning("#f5b62b", "#eeab27", "#dd9a26", _emblem(_curry_rice()), _garnish(
        rect(-13, -7, 13, 12, 3, "#f57f34"), rect(1, -3, 12, 11, 3, "#ffe9a8"))),
    "season_mala": Seasoning("#8f3268", "#a83e6c", "#a82a30", _emblem(_peppercorns()), _garnish(
        circle(-6, 2, 4.5, "#e8809a"), circle(5, -3, 4.5, "#6e1f42"), circle(6, 7, 3.5, "#e8809a"))),
    "season_garlic": Seasoning("#bda6e3", "#d9c9f0", "#f7ead6", _emblem(_garlic()), _garnish(
        path("M-11 3Q-4-10 11-5Q8 10-11 3Z", "#dcc8f2"))),
    "season_seafood": Seasoning("#3a90d6", "#6db8ec", "#f9c79c", _emblem(_fish()), _garnish(
        strand("M-7 4C-12-8 10-10 7 4", "#ff9d78", 6, edge_width=2.2), line("M-3-7v4M4-6l-2 4", WHITE, 1.8))),
    "season_veggie": Seasoning("#69bd5e", "#8fcf6c", "#b7d46c", _emblem(_leaf()), _garnish(
        path("M-11 4Q-6-10 11-5Q6 11-11 4Z", "#3f9a4c"), line("M-6 2L5-2", "#d8f2bc", 1.8))),
    "season_clear_soup": Seasoning("#c6efe9", "#e2f8f3", "#f8eeb4", _emblem(_drop()), _SCALLION),
    "season_soy": Seasoning("#74492f", "#96613c", "#8c532c", _emblem(_soy_bottle()), _SCALLION),
}
