"""The lobby's pictures: the base at dusk behind it, the scenes on the mode buttons, medals and a few icons."""

import random

from art.kit import icons
from art.scenes import stagecraft
from tools import svg
from tools.palette import ACTION, ALLY, BRONZE, ENEMY, GOOD, INK, NIGHT, PANEL, SILVER, TEXT, WHITE

WIDTH, HEIGHT = 1920, 1080
HORIZON = 660
STAGE_X = 900
CARD_SIZE = (508, 200)
TILE_SIZE = 144
EXPERIENCE_BAR_SIZE = (364, 20)


def _sky(chance):
    definition, fill = svg.gradient((0, NIGHT), (0.5, "#2B3A7C"), (0.85, "#7A55A8"), (1, "#F08A6B"))
    stars = (
        svg.circle(chance.uniform(0, WIDTH), chance.uniform(0, 420), chance.uniform(1, 2.6), TEXT, 0, opacity=0.5)
        for _ in range(90)
    )
    rays = svg.rays(STAGE_X, HORIZON, 1500, WHITE, 22, opacity=0.045)
    sun = svg.glow(STAGE_X, HORIZON - 30, 560, ACTION.light, 0.55)
    return definition + svg.rect(0, 0, WIDTH, HORIZON, fill, 0, 0) + "".join(stars) + rays + sun


def _ridge(chance, height, step, colour):
    peaks = [(x, HORIZON - height * chance.uniform(0.35, 1)) for x in range(-step, WIDTH + 2 * step, step)]
    return svg.polygon([(0, HORIZON), *peaks, (WIDTH, HORIZON)], colour, 0)


def _hangar(x, width):
    shell = svg.path(f"M{x} {HORIZON}v-30a{width / 2} {width * 0.3} 0 0 1 {width} 0v30Z", PANEL, 0)
    windows = (svg.rect(x + width * step / 7, HORIZON - 46, width / 12, 14, ACTION.light, 3, 0) for step in range(2, 5))
    return shell + "".join(windows)


def _tower(x):
    legs = svg.line(f"M{x - 22} {HORIZON}l14 -140h16l14 140l-38 -60h32l-24 -60", PANEL, 6)
    cabin = svg.rect(x - 28, HORIZON - 176, 56, 38, PANEL, 6, 0)
    return legs + cabin + svg.rect(x - 18, HORIZON - 166, 36, 12, ACTION.light, 3, 0)


def _apron():
    definition, fill = svg.gradient((0, "#3A3F78"), (0.35, PANEL), (1, NIGHT))
    seams = "".join(f"M{STAGE_X + step * 130} {HORIZON}L{STAGE_X + step * 560} {HEIGHT}" for step in range(-8, 9))
    seams += "".join(f"M0 {HORIZON + depth}H{WIDTH}" for depth in (18, 52, 110, 200, 330))
    ground = svg.rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, fill, 0, 0)
    light = svg.group(svg.glow(0, 0, 620, ALLY, 0.45), x=STAGE_X, y=HORIZON + 140, scale=(1, 0.3))
    return definition + ground + svg.line(seams, ALLY, 2, opacity=0.1) + light


def backdrop():
    chance = random.Random(7)
    hills = _ridge(chance, 190, 130, "#55478F") + _ridge(chance, 100, 90, "#383770")
    base = _hangar(60, 300) + _tower(470) + _hangar(1130, 200) + _tower(1350)
    return svg.document(WIDTH, HEIGHT, _sky(chance), hills, base, _apron())


def _card(colour, *scene):
    """A burst of light behind the scene, cut to the face of its button."""
    burst = svg.rays(130, 110, 420, colour.light, 14, opacity=0.25) + svg.glow(130, 110, 170, colour.light)
    return svg.document(*CARD_SIZE, svg.clipped(svg.box_data(0, 0, *CARD_SIZE, 16), burst, *scene))


def _chaos():
    hero = stagecraft.tank("hornet", (98, 120), -24, (214, 40), scale=1.12, stage=3)
    return _card(ENEMY, stagecraft.blast(200, 32, 30), hero)


def _team():
    wing = stagecraft.tank("longbow", (178, 148), -24, scale=0.62, stage=2)
    return _card(ALLY, wing, stagecraft.tank("bulldog", (98, 92), -24, scale=1.02, stage=3))


def _icon(drawing, size=TILE_SIZE):
    return svg.document(size, size, svg.group(drawing, scale=size / 116), centred=True)


def _tile(drawing):
    return _icon(svg.glow(0, 0, 58, WHITE, 0.7) + svg.with_shadow(drawing, y=4))


def _ticket():
    outline = "M-48 -30H48V-11a11 11 0 0 0 0 22V30H-48V11a11 11 0 0 0 0 -22Z"
    tear = svg.line("M22 -22V22", ACTION.dark, 3, stroke_dasharray="4 7")
    return svg.group(svg.shaded(outline, ACTION, 6, 5), tear, svg.star(-9, 1, 20, ENEMY, outline=3), rotate=-16)


def _medal(place, colour):
    ribbons = svg.mirrored(svg.polygon([(4, 10), (22, 4), (24, 37), (14, 31), (6, 37)], ENEMY, 3))
    return svg.document(64, 80, ribbons, svg.disc(0, -8, 27, colour, 3), svg.text(0, -9, place, 32), centred=True)


def _experience_bar():
    width, height = EXPERIENCE_BAR_SIZE
    body = svg.rect(0, 0, width, height, GOOD.dark, height / 2, 0) + svg.rect(0, 0, width, height - 4, GOOD, 8, 0)
    return svg.document(width, height, body, svg.gloss(8, 3, width - 16, 4, GOOD))


def build(out):
    pictures = {
        "backdrop": backdrop(),
        "chaos": _chaos(),
        "team": _team(),
        "story": _tile(icons.star()),
        "expedition": _tile(icons.flag()),
        "boss": _tile(icons.skull()),
        "ticket": _icon(_ticket(), 200),
        "share": _icon(icons.team(), 200),
        "veil": svg.document(56, 56, svg.rect(0, 0, 56, 56, INK, 18, 0, opacity=0.62), insets=22),
        "account_exp_bar": _experience_bar(),
    }
    for place, colour in enumerate((ACTION, SILVER, BRONZE), 1):
        pictures[f"img_rank{place}"] = _medal(place, colour)
    for name, picture in pictures.items():
        out.picture(f"ui/main/{name}.png", picture)
