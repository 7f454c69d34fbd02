"""Chips, packs of random chips, and the sockets they go into. All are six-sided and stand on a corner."""

from art.battle import bullets
from art.items import signs
from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, BRONZE, DISABLED, ENEMY, GOOD, INK, NIGHT, RARE, SILVER, WHITE, mix

CHIP_SIZE = 128
SOCKET_SIZE = 124
_FAMILIES = {"survive": GOOD, "attack": ENEMY, "armor": ALLY, "super": RARE}
_METALS = {1: BRONZE, 2: SILVER, 3: ACTION}
_KINDS = {
    "hull": ("survive", icons.heart(WHITE)),
    "reflex": ("survive", signs.feather()),
    "power": ("attack", svg.group(bullets.shell(WHITE), rotate=-45, scale=2.1)),
    "loader": ("attack", signs.double_chevron()),
    "plate": ("armor", icons.shield(WHITE)),
    "tread": ("armor", signs.wheel()),
    "fury": ("super", icons.flame(WHITE)),
    "dynamo": ("super", icons.bolt(WHITE)),
    "titan": ("super", icons.crown(WHITE)),
}


def _hexagon(radius):
    return svg.path_data(svg.polar(radius, turn) for turn in range(0, 360, 60))


def _on_each_side(drawing):
    return svg.group(svg.group(drawing, rotate=turn) for turn in range(30, 360, 60))


def _blank(colour, metal):
    pins = _on_each_side("".join(svg.rect(x - 4, -58, 8, 12, metal.light, 2, 3) for x in (-14, 0, 14)))
    return pins + svg.shaded(_hexagon(59), metal, 5) + svg.shaded(_hexagon(48), colour, 6, 3)


def chip(kind, level):
    """About 124 across and centred. The level shows as pips and in the metal of the rim."""
    family, sign = _KINDS[kind]
    columns = ((index - (level - 1) / 2) * 23 for index in range(level))
    pips = (svg.star(x, 39, 14, ACTION.light, inner=0.55, outline=3) for x in columns)
    return _blank(_FAMILIES[family], _METALS[level]) + svg.group(sign, y=-5, scale=0.58) + svg.group(pips)


def pack(colour, metal=None):
    """A chip of unknown kind, the size of the others."""
    glints = icons.sparkle(26, -18, 9) + icons.sparkle(-26, 16, 7)
    return _blank(colour, metal or colour) + svg.group(icons.question(), y=-1, scale=0.68) + glints


def _socket(colour, content):
    well = svg.path(_hexagon(48), mix(NIGHT, colour, 0.18), 0)
    shade = svg.clipped(_hexagon(48), svg.group(svg.path(_hexagon(52), "none", 14, opacity=0.45), y=5))
    return svg.shaded(_hexagon(59), colour, 4) + well + shade + svg.path(_hexagon(48), "none", 3) + content


def _contacts(colour):
    traces = _on_each_side(svg.line("M0-19V-31", colour, 4))
    return svg.group(traces, svg.path(_hexagon(21), INK, 4, stroke=colour), opacity=0.5)


def build(out):
    chips = {f"{kind}_{level}": chip(kind, level) for kind in _KINDS for level in _METALS}
    packs = {f"pack_{grade}": pack(metal) for grade, metal in _METALS.items()} | {"pack_super": pack(RARE, ACTION)}
    for name, drawing in (chips | packs).items():
        out.picture(f"ui/icon/chip/{name}.png", svg.document(CHIP_SIZE, CHIP_SIZE, drawing, centred=True))

    sockets = {name: _socket(colour, _contacts(colour)) for name, colour in _FAMILIES.items()}
    sockets["locked"] = _socket(DISABLED, svg.group(icons.lock(SILVER), y=-2, scale=0.55))
    sockets["unlockable"] = _socket(ACTION, svg.group(icons.plus(ACTION), scale=0.6))
    for name, drawing in sockets.items():
        out.picture(f"ui/chip/img_slot_{name}.png", svg.document(SOCKET_SIZE, SOCKET_SIZE, drawing, centred=True))

    ring = svg.path(_hexagon(68), "none", 13, stroke=INK) + svg.path(_hexagon(68), "none", 7, stroke=WHITE)
    out.picture("ui/chip/img_slot_selected.png", svg.document(152, 152, ring, centred=True))
    # Pale, because the game writes in a dark violet under the slots.
    out.picture("ui/chip/lane.png", svg.document(984, 168, svg.shaded(svg.box_data(3, 3, 978, 162, 22), SILVER, 6)))
