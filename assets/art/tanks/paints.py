"""The skins: what each tank is painted with."""

import random
from typing import NamedTuple

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, FIRE, RARE, SILVER, STEEL, WHITE, Colour

DEFAULT_SKIN = "default_skin"
_REACH = 90  # a pattern covers this far around the origin


class Paint(NamedTuple):
    main: Colour
    trim: Colour
    metal: Colour  # of the weapons
    glow: Colour  # of lamps and energy
    pattern: str = ""  # laid over the armour, at the size of a tank in battle


def _scattered(motif, step, seed):
    """`motif(dice)` all over, each a little out of line."""
    dice, spots = random.Random(seed), range(-_REACH, _REACH, step)
    return svg.group(
        svg.group(motif(dice), x=x + dice.randint(0, step // 2), y=y + dice.randint(0, step // 2))
        for x in spots
        for y in spots
    )


def _stripes(colour):
    stripe = "".join(f"M{x} {-_REACH}" + "l9 10l-4 9l8 11h7l-7-12l5-9l-12-9m0 30h-6" * 6 for x in range(-90, 90, 26))
    return svg.path(stripe, colour, 0, opacity=0.75)


def _camouflage(*colours):
    def blot(dice):
        shape = svg.path("M-11-2Q-12-9-4-7Q2-12 6-5Q15-5 11 2Q9 8 2 5Q-6 11-7 3Z", dice.choice(colours), 0)
        return svg.group(shape, rotate=dice.randint(-40, 40), opacity=0.85)

    return _scattered(blot, 21, seed=3)


def _cracks(colour):
    def crack(dice):
        data = "M-15-5L-6-2L-1 5L9 2L16 7M-6-2L-2-11M-1 5L-4 13"
        lines = svg.line(data, colour, 5, opacity=0.25) + svg.line(data, colour, 2) + svg.line(data, ACTION.light, 0.7)
        return svg.group(lines, rotate=dice.randint(0, 180))

    return _scattered(crack, 30, seed=5)


def _shards(colour):
    def shard(dice):
        return svg.group(svg.path("M-13 0L0-4L13 0L0 4Z", colour, 0, opacity=0.6), rotate=dice.choice((-55, -35, 60)))

    return _scattered(shard, 20, seed=8)


def _circuits(colour):
    def trace(dice):
        wire = svg.line("M-13 4H-3L4-3H11", colour, 1.3) + svg.circle(12, -3, 2, colour, 0)
        return svg.group(wire, rotate=dice.choice((0, 180)))

    return _scattered(trace, 22, seed=2)


def _bands(colour, opacity, *bands):
    """Slanting bands, each (x, width)."""
    data = "".join(f"M{x + 40} {-_REACH}h{width}l-80 {2 * _REACH}h{-width}Z" for x, width in bands)
    return svg.path(data, colour, 0, opacity=opacity)


_LAMP = Colour("#FFF0A8", "#FFFFFF", "#FFB627")
_CHARCOAL = Colour("#3B3F55", "#666C8A", "#24273A")
_BLACK = Colour("#2B2842", "#57527D", "#19172B")
_PINK = Colour("#FF3FA4", "#FFB0DC", "#B51A70")
_SPARK = Colour("#5FF0FF", "#E3FDFF", "#1FA5D6")
_LIME = Colour("#B6FF5C", "#F0FFD6", "#66B821")
_EMBER = Colour(FIRE, ACTION.light, FIRE.dark)

PAINTS = {
    "ironside": {
        DEFAULT_SKIN: Paint(ALLY, Colour("#2277C4"), SILVER, _LAMP),
        "desert": Paint(Colour("#EBCB8B", None, "#B58E4C"), Colour("#8F5F34"), STEEL, _LAMP, _stripes("#8F5F34")),
        "gold": Paint(
            Colour("#FFC933", "#FFF1B0", "#CF8A0E"),
            Colour("#D9861A"),
            Colour("#FFF1C4", "#FFFFFF", "#DDB45A"),
            _SPARK,
            _bands(WHITE, 0.5, (-52, 9), (-39, 3), (-6, 7), (5, 2), (26, 5)),
        ),
    },
    "nightjar": {
        DEFAULT_SKIN: Paint(RARE, Colour("#5A36A8"), SILVER, Colour("#FF8AE8", "#FFE3FA")),
        "frost": Paint(Colour("#E6F6FF", "#FFFFFF", "#93BFE0"), Colour("#5BAEE8"), SILVER, _SPARK, _shards("#8FD0F5")),
    },
    "bulldog": {
        DEFAULT_SKIN: Paint(Colour("#F7622F", "#FFA377", "#B53517"), Colour("#B0352A"), STEEL, _LAMP),
        "magma": Paint(_CHARCOAL, _EMBER, Colour("#6B6478"), _EMBER, _cracks(FIRE)),
    },
    "tempest": {
        DEFAULT_SKIN: Paint(Colour("#EEF3FF", "#FFFFFF", "#A3B3DB"), Colour("#2F6BFF"), STEEL, _SPARK),
        "neon": Paint(_BLACK, _PINK, Colour("#6B6496"), Colour("#FF7AC8", "#FFE3F3"), _circuits(_PINK)),
    },
    "hornet": {
        DEFAULT_SKIN: Paint(Colour("#FFD02E", "#FFEC9E", "#D1920C"), _CHARCOAL, SILVER, ENEMY),
        "jungle": Paint(
            Colour("#62BD4F"), Colour("#27593A"), SILVER, ACTION, _camouflage("#2F7D3F", "#B3D86A", "#6B5A2E")
        ),
    },
    "longbow": {
        DEFAULT_SKIN: Paint(Colour("#93A83F", "#C8DA78", "#60722C"), Colour("#5C6E36"), STEEL, _LIME),
        "crimson": Paint(
            Colour("#BF1F3A", "#F2586B"), WHITE, SILVER, _LAMP, _bands(WHITE, 0.9, (-88, 6), (-79, 2), (8, 6), (17, 2))
        ),
    },
}

GUARD_PAINT = Paint(Colour("#7C87A6", "#B1BAD2", "#4F5876"), Colour("#4A506B"), SILVER, Colour("#FF3B30", "#FFC2B0"))
