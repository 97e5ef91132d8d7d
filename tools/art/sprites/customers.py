"""Every portrait, blink and highlight of the cast, and the catalogue that lists them."""

from palette import GOLD, WHITE
from pieces.cast import CAST
from pieces.faces import DISAPPOINTED, HAPPY, SAD
from pieces.figure import AT_CHEST, HANGING, IN_LAP, OFFERING, ON_HIP, WAVING, Pose, coin, figure, receipt, silhouette
from svg import Sprite, element, ellipse, ground_shadow, line, place

WIDTH, HEIGHT = 240, 290
GROUND = 274
MOODS = {"happy": HAPPY, "sad": SAD, "disappointment": DISAPPOINTED}


def _poses(character):
    return {
        "coin": Pose(ON_HIP, OFFERING, tilt=-4 * abs(character.lean), holding=place(74, 4, coin())),
        "receipt": Pose(AT_CHEST, AT_CHEST, tilt=2.5 * character.lean, holding=place(0, 30, receipt(), rotate=-5)),
        "idle": Pose(WAVING, HANGING, "stepping", tilt=3),
        "sitting": Pose(IN_LAP, IN_LAP, "sitting", tilt=-3 * character.lean),
    }


def _moods(pose_name):
    return ["happy"] if pose_name == "idle" else MOODS


def _name(character, *words):
    return "customers/" + "_".join((character.id, *words))


def _portrait(name, *drawing):
    return Sprite(name, WIDTH, HEIGHT, place(WIDTH / 2, GROUND, *drawing))


def _tint():
    """Drawn strong, because it is shown at about a third of its opacity."""
    stops = (element("stop", offset=offset, stop_color="#2f2f9e", stop_opacity=opacity)
             for offset, opacity in ((0, 1), (0.7, 0.95), (1, 0)))
    return Sprite("customers/tint", 160, 120, element("radialGradient", *stops, id="gloom")
                  + ellipse(80, 60, 78, 58, "url(#gloom)", stroke="none")
                  + line("M52 16v20M66 12v28M80 10v36M94 12v28M108 16v20", "#0d0b3a", 5))


def sprites():
    for character in CAST:
        for pose_name, pose in _poses(character).items():
            shadow = "" if pose_name == "sitting" else ground_shadow(0, -1, 62, 11)
            for mood in _moods(pose_name):
                yield _portrait(_name(character, pose_name, mood), shadow, figure(character, pose, MOODS[mood]))
                yield _portrait(_name(character, pose_name, mood, "blink"), shadow,
                                figure(character, pose, MOODS[mood].blinking()))
            drawing = figure(character, pose)
            yield _portrait(_name(character, pose_name, "highlight"), silhouette(drawing, GOLD, 10),
                            silhouette(drawing, WHITE, 3.5))
    yield _tint()
    yield Sprite("customers/receipt", 52, 62, place(26, 31, receipt(), rotate=4))


def _catalogue_entry(character):
    poses = _poses(character)
    looks = [(pose, mood) for pose in poses for mood in _moods(pose)]

    def head_offset(pose):
        return [0, HEIGHT // 2 - GROUND + poses[pose].head_height]

    return {
        "characterId": character.id,
        **{pose + mood.title(): _name(character, pose, mood) for pose, mood in looks},
        **{pose + "Highlight": _name(character, pose, "highlight") for pose in poses},
        "tintSpritePositionStanding": head_offset("receipt"),
        "tintSpritePositionSitting": head_offset("sitting"),
        "skipBlink": False,
        **{f"blink{pose.title()}{mood.title()}": _name(character, pose, mood, "blink") for pose, mood in looks},
    }


def catalogues():
    yield "characters", {"characters": [_catalogue_entry(character) for character in CAST]}
