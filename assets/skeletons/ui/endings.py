"""The banners that end a battle: an emblem drops behind a ribbon. They play once and stay on their last frame."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, DISABLED, ENEMY, GOOD, INK, RAISED, RARE, SILVER, STEEL, TEXT, WHITE
from tools.skeleton import Skeleton

SECONDS = 1.4
_LANDING = 0.3
_EMBLEM_Y = 70
_RIBBON_Y = -95
_SHIELD = "M0-150Q60-118 128-116V0Q128 100 0 156Q-128 100-128 0V-116Q-60-118 0-150Z"


def _shield(rim, field, sign):
    inside = svg.group(svg.shaded(_SHIELD, field, 12, 6), scale=0.82)
    return svg.shaded(_SHIELD, rim, 10, 7) + inside + svg.group(sign, y=-14, scale=1.5)


def _wing(colour):
    """It points to the right from its joint."""
    feather = svg.shaded("M0-24H170Q215-24 240-44Q232 24 160 24H0Z", colour, 8, 6)
    return [svg.group(feather, rotate=turn, scale=size) for turn, size in ((20, 0.74), (1, 0.88), (-18, 1))]


def _ribbon(colour):
    tail = svg.path("M250-30H400L366 24L400 78H250Z", colour.dark, 6) + svg.path("M250 78L316 54H250Z", INK, 6)
    return svg.mirrored(tail) + svg.shaded("M-316-56Q0-76 316-56V56Q0 36-316 56Z", colour, 10, 6)


def _banner(name, words, letters, cloth, metal, sign, light=None, droop=0):
    """`light` is the colour of the rays behind it, if any; `droop` is how many degrees the wings sink at the end."""
    rig = Skeleton(f"spine/ui/{name}")
    show = rig.animation("default", SECONDS)
    if light:
        definition, fade = svg.gradient((0.2, light, 0.8), (1, light, 0), radial=True)
        rig.part("rays", 640, 640, definition, svg.rays(0, 0, 318, fade), resolution=0.5, y=_EMBLEM_Y - 30)
        show.pop("rays", _LANDING, 0.4).key("rays", rotation=[(0, 0), (SECONDS, -48, "out")])
    rig.picture("wing", 250, 220, _wing(metal), centre=(108, -18))
    for side, facing in {"left": -1, "right": 1}.items():
        shoulder = rig.bone(side, x=facing * 90, y=_EMBLEM_Y - 20, scale=(facing, 1))
        wing = rig.place(f"{side}_wing", "wing", parent=shoulder)
        show.pop(wing, _LANDING)
        show.key(wing, rotation=[(_LANDING, -50), (0.7, 0, "back"), (0.8, 0), (1.2, -droop, "inout")])
    rig.part("emblem", 272, 324, _shield(metal, RAISED, sign), y=_EMBLEM_Y)
    show.key("emblem", scale=[(0, 2.6), (_LANDING, 0.92, "in"), (0.45, 1, "out")]).fade_in("emblem")
    show.key("emblem", rotation=[(0.8, 0), (1.2, -droop / 2, "back")])
    rig.part("ribbon", 812, 164, _ribbon(cloth), centre=(0, 6), y=_RIBBON_Y)
    show.key("ribbon", scaleX=[(_LANDING, 0), (0.6, 1, "back")])
    rig.part("words", 600, 112, svg.title(0, 0, words, 88, letters), y=_RIBBON_Y + 12)
    show.pop("words", 0.5)
    return rig, show


def _celebrate(rig, show):
    rig.picture("star", 84, 84, svg.group(icons.star(), scale=0.8))
    for index, (x, y, size) in enumerate(((-86, 222, 0.85), (86, 222, 0.85), (0, 240, 1.15))):
        show.pop(rig.place(f"star{index}", "star", x=x, y=y, rotation=-x / 5, scale=size), 0.7 + 0.14 * index)
    rig.picture("confetti", 30, 18, svg.rect(-13, -7, 26, 14, WHITE, 3, 0))
    for seed, colour in enumerate((ACTION, ALLY, GOOD, RARE)):
        confetti = rig.copies("confetti", 7, colour=colour)
        show.burst(confetti, 360 + 50 * seed, _LANDING, scale=(1.3, 0.8), spin=600, seed=seed)


def build(out):
    cracked = icons.skull() + svg.line("M8-42L0-30L10-22L4-12", INK, 4)
    win = _banner("win", "VICTORY", ACTION, ENEMY, ACTION, icons.trophy(), light=ACTION.light)
    _celebrate(*win)
    lose = _banner("lose", "DEFEAT", SILVER, DISABLED, STEEL, cracked, droop=20)
    draw = _banner("draw", "DRAW", TEXT, RARE, SILVER, icons.swords(), light=RARE.light)
    end = _banner("end", "BATTLE OVER", TEXT, ALLY, SILVER, icons.flag(ACTION), light=ALLY.light)
    for rig, _ in (win, lose, draw, end):
        rig.write(out)
