"""The pictures that the practice server names in its replies: top-up packs, banners and the portraits of bots."""

import random

from art.kit import icons
from art.tanks.views import side_view
from tools import svg
from tools.palette import ACTION, ALLY, BRICK, BRONZE, ENEMY, FIRE, GOOD, INK, LEAF, RARE, SAND, SILVER, STEEL, TEXT, WHITE
from tools.palette import Colour

PACK_SIZE = (240, 200)
BANNER_SIZE = (960, 280)
OFFER_SIZE = (1000, 520)
HEAD_SIZE = 128


def heap(rows, y, scale=0.55):
    """Diamonds stacked in rows of these lengths, the first of them at the bottom and in front."""
    chance = random.Random(sum(rows))
    return [
        svg.group(
            icons.diamond(),
            x=(place - (length - 1) / 2) * 76 * scale,
            y=y - row * 48 * scale,
            rotate=chance.uniform(-18, 18),
            scale=scale,
        )
        for row, length in reversed(list(enumerate(rows)))
        for place in range(length)
    ]


def card():
    face = svg.shaded(svg.box_data(-92, -58, 184, 116, 16), ACTION, 7)
    days = svg.title(38, -12, "30", 56, WHITE) + svg.text(38, 30, "DAYS", 24)
    return svg.group(face, svg.group(icons.diamond(), x=-45, scale=0.72), days, rotate=-8)


def sack():
    cloth = svg.shaded("M-40-24Q-80 16-72 54Q-68 80 0 80T72 54Q80 16 40-24Z", BRONZE, 9)
    hem = svg.shaded(svg.box_data(-54, -36, 108, 24, 12), BRICK, 5)
    return [heap([3, 2], -41, 0.46), cloth, hem, svg.group(icons.diamond(ACTION), y=34, scale=0.55)]


def open_chest(wood):
    lid = svg.shaded("M-70 10V-50Q-70-74-44-74H44Q70-74 70-50V10Z", Colour(wood.dark), 7)
    box = svg.shaded(svg.box_data(-80, 8, 160, 70, 10), wood, 8)
    bands = [svg.shaded(svg.box_data(x, 8, 20, 70, 3), ACTION, 5, 4) for x in (-62, 42)]
    clasp = svg.shaded(svg.box_data(-16, 4, 32, 40, 8), ACTION, 5, 4) + svg.circle(0, 24, 5, INK, 0)
    return [lid, heap([4, 3, 2], 2, 0.48), box, bands, clasp]


def hoard():
    spill = [svg.group(heap([2, 1], 0, 0.42), x=x, y=70) for x in (-78, 78)]
    return [svg.group(open_chest(ALLY), y=2), svg.group(icons.crown(), y=-66, rotate=8, scale=0.62), spill]


def pack(contents):
    sparkles = [icons.sparkle(*place) for place in ((-92, -56, 12), (94, -34, 15), (72, -78, 8))]
    return svg.document(*PACK_SIZE, svg.glow(0, 0, 100, RARE), svg.with_shadow(contents), sparkles, centred=True)


def stage(size, sky, sun_x, *actors):
    """A framed scene: a sunburst over a ridge, with the ground 40 above the lower edge."""
    width, height = size
    frame = svg.box_data(3, 3, width - 6, height - 6, 22)
    definition, fill = svg.gradient((0, sky.dark), (1, sky))
    chance = random.Random(sun_x)
    ridge = [(x, height - 60 - chance.uniform(0, height * 0.2)) for x in range(0, width + 80, 80)]
    scenery = [
        definition,
        svg.rect(0, 0, width, height, fill, 0, 0),
        svg.rays(sun_x, height * 0.6, width, WHITE, opacity=0.1),
        svg.glow(sun_x, height * 0.55, height * 0.8, sky.light),
        svg.polygon([(0, height), *ridge, (width + 80, height)], INK, 0, opacity=0.25),
        svg.rect(-10, height - 40, width + 20, 60, SAND),
        svg.rect(0, height - 37, width, 7, SAND.light, 0, 0),
    ]
    return svg.document(width, height, svg.clipped(frame, scenery, *actors), svg.path(frame, "none", 6))


def banner(sky, first_line, second_line, *actors):
    words = svg.title(40, 78, first_line, 72, WHITE, "start") + svg.title(40, 160, second_line, 72, ACTION, "start")
    return stage(BANNER_SIZE, sky, 700, *actors, words)


def standing(drawing, x, scale, y=BANNER_SIZE[1] - 28):
    return svg.group(drawing, x=x, y=y, scale=scale)


def target():
    legs = svg.line("M-34 0L0-90L34 0", BRICK, 10, 4)
    rings = [svg.circle(0, -104, radius, colour, 4) for radius, colour in ((62, ENEMY), (42, TEXT), (21, ENEMY))]
    return [legs, rings]


def banners():
    supplies = [
        svg.group(icons.chest(), x=860, y=196, scale=1.5),
        svg.group(icons.gift(), x=862, y=100, rotate=6, scale=0.95),
        svg.group(icons.gold(), x=778, y=232, scale=0.6),
    ]
    return [
        banner(
            ENEMY,
            "CALL TO",
            "ARMS",
            standing(side_view("hornet"), 440, 0.3),
            standing(side_view("ironside", firing=True), 700, 0.42),
        ),
        banner(LEAF, "SUPPLY", "RUN", standing(side_view("bulldog"), 570, 0.46), supplies),
        banner(ALLY, "PRACTICE", "RANGE", standing(side_view("nightjar", firing=True), 560, 0.42), standing(target(), 870, 1)),
    ]


def first_top_up():
    """Shows the gift that the server adds to the first receipt."""
    gifts = [(icons.gold(), "2000 coins"), (icons.chip(RARE), "Super chip"), (icons.tank(), "5 trial runs")]
    rows = [
        svg.group(
            svg.rect(0, -42, 350, 84, INK, 42, 0, opacity=0.45),
            svg.group(icon, x=48, scale=0.7),
            svg.text(100, 0, words, 40, anchor="start"),
            x=40,
            y=220 + 96 * row,
        )
        for row, (icon, words) in enumerate(gifts)
    ]
    return stage(
        OFFER_SIZE,
        RARE,
        700,
        standing(side_view("longbow"), 680, 0.68, OFFER_SIZE[1] - 26),
        svg.title(500, 66, "FIRST TOP-UP GIFT", 80, ACTION),
        svg.text(500, 138, "With any pack, on top of its diamonds", 32),
        rows,
    )


def helmet(colour):
    goggles = [svg.circle(x, -28, 11, ALLY.light, 4) for x in (-14, 14)]
    shell = "M-40 18Q-46-50 0-50T40 18H28V-12H-28V18Z"
    return [svg.shaded(shell, colour, 5, 4), svg.line("M-36-26H36", INK, 7), goggles]


def beret(colour):
    return [svg.shaded("M-32-14Q-50-44-6-48Q50-50 48-20Q40-12 30-16Z", colour, 5, 4), svg.star(-14, -30, 10, ACTION, outline=3)]


def peaked_cap(colour):
    crown = svg.shaded("M-30-18L-44-38Q0-62 44-38L30-18Z", colour, 5, 4)
    return [crown, svg.path("M-33-20H33Q30-6 0-6T-33-20Z", INK, 4), svg.star(0, -36, 10, ACTION, outline=3)]


MOUSTACHE = svg.path("M0 13Q-12 9-22 22Q-8 25 0 19Q8 25 22 22Q12 9 0 13Z", BRICK.dark, 3)
SMILE = svg.line("M-10 21Q0 29 11 20", INK, 4)
GRIN = svg.path("M-14 17H14Q12 30 0 30T-14 17Z", WHITE, 3)
SHADES = svg.path("M-27-4H27Q26 12 14 12Q4 12 2 2H-2Q-4 12-14 12Q-26 12-27-4Z", INK, 2) + SMILE
LIGHT_SKIN, TANNED_SKIN, DARK_SKIN = Colour("#F7C9A6"), BRONZE, Colour("#9A5F3C")

# Backdrop, complexion, headgear, uniform, face.
COMMANDERS = [
    (ALLY, LIGHT_SKIN, helmet, BRICK, GRIN),
    (ACTION, DARK_SKIN, beret, ENEMY, SMILE),
    (GOOD, TANNED_SKIN, peaked_cap, STEEL, MOUSTACHE),
    (RARE, TANNED_SKIN, helmet, LEAF, SMILE),
    (FIRE, LIGHT_SKIN, beret, LEAF, SHADES),
    (ENEMY, DARK_SKIN, peaked_cap, SILVER, GRIN),
    (STEEL, LIGHT_SKIN, helmet, ACTION, MOUSTACHE),
    (ALLY, TANNED_SKIN, beret, RARE, SHADES),
]


def portrait(backdrop, complexion, headgear, uniform, face):
    half = HEAD_SIZE // 2
    return svg.document(
        HEAD_SIZE,
        HEAD_SIZE,
        svg.rect(-half, -half, HEAD_SIZE, HEAD_SIZE, backdrop.dark, 0, 0),
        svg.glow(0, 0, 80, backdrop.light),
        svg.shaded("M-54 72Q-54 36 0 36T54 72Z", uniform, 5, 4),
        svg.shaded(svg.box_data(-31, -30, 62, 72, 28), complexion, 4, 4),
        [svg.ellipse(x, 2, 4, 5.5, INK, 0) for x in (-13, 13)],
        face,
        headgear(uniform),
        centred=True,
    )


def build(out):
    packs = [card(), heap([2, 1], 36, 0.8), heap([4, 3, 2, 1], 52, 0.6), sack(), open_chest(BRICK), hoard()]
    families = {
        "pack": [pack(contents) for contents in packs],
        "activity": banners(),
        "head": [portrait(*commander) for commander in COMMANDERS],
    }
    for family, pictures in families.items():
        for number, picture in enumerate(pictures, 1):
            out.picture(f"web/{family}_{number}.png", picture)
    out.picture("web/first_top_up.png", first_top_up())
