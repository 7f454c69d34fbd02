"""The badges of the ranks. Each adds to the one below it: wings, laurels, rays, a crown."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, BRONZE, ENEMY, INK, RARE, SILVER, WHITE, Colour

SIZE = 200
STAR_SIZE = 40
_PLATINUM = Colour("#7FE8D8", "#DFFFF9", "#35A6A0")
_SHIELD = "M0-58L50-42V6Q50 46 0 68Q-50 46-50 6V-42Z"
_CREST = "M0-66L20-50L52-52L47-24L54 8Q44 50 0 74Q-44 50-54 8L-47-24L-52-52L-20-50Z"


def _plate(shape, metal, field):
    """A metal rim around an enamel field."""
    enamel = svg.path(shape, field, 0) + svg.clipped(shape, svg.rect(0, -80, 70, 160, INK, outline=0, opacity=0.2))
    return svg.shaded(shape, metal, 6, 5) + svg.group(enamel, svg.path(shape, "none", 5), y=1, scale=0.75)


def _wings(metal, feathers):
    def feather(index):
        tip = 95 - index * 7
        rise = (feathers - 1) * 9 - index * 20
        point = f"{tip} {-22 - rise}Q{tip + 2} {8 - rise} {tip - 22} {20 - rise}"
        return svg.shaded(f"M30 {14 - rise * 0.4}L{point}L30 {42 - rise * 0.4}Z", metal, 4)

    return svg.mirrored(feather(index) for index in reversed(range(feathers)))


def _ribbons(colour):
    return svg.mirrored(svg.shaded("M8 40L38 24L58 78L38 74L28 92Z", colour, 4))


def _laurels(metal):
    leaf = svg.path("M0 0Q-12-13 0-29Q12-13 0 0Z", metal, 3)
    turns = range(112, 176, 15)
    spots = ((svg.polar(72, turn, y=10), turn) for turn in turns)
    return svg.mirrored(svg.group(leaf, x=x, y=y, rotate=turn - 70) for (x, y), turn in spots)


def _chevrons(metal, count):
    chevron = svg.shaded("M-24 2L0-14L24 2V17L0 1L-24 17Z", metal, 3, 3)
    return svg.group(svg.group(chevron, y=(index - (count - 1) / 2) * 21) for index in range(count))


def _sign(icon, scale=0.6):
    return svg.group(icon, y=2, scale=scale)


def _halo(colour):
    return svg.glow(0, 0, 100, colour, 0.9) + svg.star(0, 0, 98, colour.light, 12, 0.6, 0, opacity=0.7)


def _badges():
    glints = icons.sparkle(-52, -62, 13) + icons.sparkle(62, 44, 10)
    return {
        "bronze": [_ribbons(Colour(BRONZE.dark)), _plate(_SHIELD, BRONZE, "#7A4022"), _chevrons(BRONZE, 1)],
        "silver": [_ribbons(ALLY), _wings(SILVER, 1), _plate(_SHIELD, SILVER, "#4A5C96"), _chevrons(SILVER, 2)],
        "gold": [_ribbons(ENEMY), _wings(ACTION, 2), _plate(_SHIELD, ACTION, ENEMY.dark), _sign(icons.star())],
        "platinum": [
            _laurels(_PLATINUM),
            _wings(_PLATINUM, 3),
            _plate(_CREST, _PLATINUM, "#17626E"),
            _sign(icons.star(WHITE)),
        ],
        "diamond": [
            _halo(ALLY),
            _laurels(RARE),
            _wings(Colour(ALLY.light, WHITE, ALLY), 4),
            _plate(_CREST, RARE, "#3D2380"),
            _sign(icons.diamond(ALLY), 0.66),
            glints,
        ],
        "legend": [
            _halo(ENEMY),
            _laurels(ACTION),
            _wings(ACTION, 5),
            _plate(_CREST, ACTION, ENEMY),
            _sign(icons.swords(WHITE), 0.62),
            svg.group(icons.crown(), y=-66, scale=0.7),
            glints,
        ],
    }


def build(out):
    for name, layers in _badges().items():
        out.picture(f"ui/rank/{name}.png", svg.document(SIZE, SIZE, layers, centred=True))
    star = svg.group(icons.star(), scale=0.39)
    out.picture("ui/rank/star_icon.png", svg.document(STAR_SIZE, STAR_SIZE, star, centred=True))
