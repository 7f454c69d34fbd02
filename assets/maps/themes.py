"""The look of each map."""

from typing import NamedTuple

from maps import scenery as s
from tools.palette import ACTION, ALLY, BRICK, BRONZE, FIRE, GRASS, LEAF, RARE, SAND, STEEL, WHITE, Colour


class Theme(NamedTuple):
    ground: tuple  # the two colours of its chequer
    specks: list  # scattered on the ground
    patch: Colour  # a second kind of ground
    patch_specks: list
    liquid: Colour
    wall: str
    breakable: str
    obstacle: str
    cover: str
    rampart: str  # the wall around the arena
    outside: str  # the colour of the ground beyond it
    wilds: list  # what stands there


_WATER = Colour("#3FB4E6", "#A5E6FF", "#2489BF")
_SANDSTONE = Colour("#D99A5B", "#F2C58F", "#9C6233")
_WOOD = Colour("#C08A4A", "#E3B676", "#7D5326")
_OAK = Colour("#2F9158", "#5DBE78", "#1E6A44")
_PINE = Colour("#2E8B73", "#62BFA2", "#1C5F55")
_ICE = Colour("#8FD8F5", "#E6F9FF", "#4C9CCB")
_SLATE = Colour("#66739B", "#95A2C7", "#414B6E")
_BASALT = Colour("#4A4258", "#766B8A", "#2C2738")
_EMBER = Colour("#B5533A", "#E68A5C", "#77302A")
_MARBLE = Colour("#D8D3C0", "#F5F2E6", "#9A9482")
_MAPLE = Colour("#E8913A", "#FFC46B", "#B55A24")

DESERT = Theme(
    ground=(SAND, "#D2B377"),
    specks=[s.pebbles("#C2A267"), s.pebbles("#E6CE9C"), s.cracks("#C2A267")],
    patch=GRASS,
    patch_specks=[s.tuft(GRASS.dark)],
    liquid=_WATER,
    wall=s.plated_block(STEEL),
    breakable=s.brick_block(BRICK),
    obstacle=s.cactus(LEAF),
    cover=s.bush(LEAF),
    rampart=s.carved_block(_SANDSTONE),
    outside="#BC955A",
    wilds=[s.rock(_SANDSTONE), s.palm(LEAF, _WOOD), s.palm(_OAK, _WOOD), s.cactus(LEAF)],
)

GRASSLAND = Theme(
    ground=("#93C461", "#8BBC59"),
    specks=[s.tuft("#74A546"), s.tuft("#AAD67B"), s.flower(WHITE, ACTION)],
    patch=Colour("#D6B87F", None, "#B5975C"),
    patch_specks=[s.pebbles("#BFA068")],
    liquid=_WATER,
    wall=s.plated_block(STEEL),
    breakable=s.crate_block(_WOOD),
    obstacle=s.rock(STEEL),
    cover=s.bush(LEAF),
    rampart=s.carved_block(_SLATE),
    outside="#5C9447",
    wilds=[s.tree(_OAK), s.tree(LEAF), s.tree(_OAK), s.pine(_OAK, _OAK.light)],
)

SNOW = Theme(
    ground=("#E4EDF7", "#DAE5F3"),
    specks=[s.pebbles("#C3D3E8"), s.ripples("#C9D8EC"), s.pebbles(WHITE)],
    patch=Colour("#B9DFF3", None, "#9CCBE8"),
    patch_specks=[s.cracks("#E6F9FF")],
    liquid=Colour("#3F86C9", "#9CD0F5", "#2A5F9E"),
    wall=s.plated_block(_SLATE),
    breakable=s.ice_block(_ICE),
    obstacle=s.pine(_PINE, WHITE),
    cover=s.bush(Colour("#DDF1F5", "#FFFFFF", "#5FA79B")),
    rampart=s.carved_block(STEEL),
    outside="#B4C6E0",
    wilds=[s.pine(_PINE, WHITE), s.pine(_PINE, WHITE), s.rock(Colour(STEEL, WHITE)), s.crystal(_ICE)],
)

VOLCANO = Theme(
    ground=("#75646B", "#6E5D65"),
    specks=[s.cracks("#574851"), s.pebbles("#8A787D"), s.cracks("#D9743F")],
    patch=Colour("#594B58", None, "#4A3E4B"),
    patch_specks=[s.cracks(FIRE)],
    liquid=Colour(FIRE, "#FFD45C", "#B5330F"),
    wall=s.plated_block(STEEL),
    breakable=s.brick_block(_EMBER),
    obstacle=s.crystal(Colour(FIRE, ACTION.light)),
    cover=s.bush(Colour("#9B8F9E", "#C9C0CC", "#6A5F72")),
    rampart=s.carved_block(_BASALT),
    outside="#3A2F3D",
    wilds=[s.rock(_BASALT), s.rock(_BASALT), s.rock(_EMBER), s.crystal(Colour(FIRE, ACTION.light))],
)

RUINS = Theme(
    ground=("#BDB79E", "#B4AE94"),
    specks=[s.cracks("#9B957C"), s.pebbles("#A39D84"), s.tuft("#869B58")],
    patch=Colour("#9DB561", None, "#83994D"),
    patch_specks=[s.tuft("#83994D"), s.flower(RARE.light, ACTION)],
    liquid=Colour("#3DB8B0", ALLY.light, "#258A8C"),
    wall=s.carved_block(_SLATE),
    breakable=s.brick_block(BRONZE),
    obstacle=s.column(_MARBLE),
    cover=s.bush(_MAPLE),
    rampart=s.carved_block(_MARBLE),
    outside="#6F8446",
    wilds=[s.tree(_MAPLE), s.tree(_EMBER), s.tree(_OAK), s.column(_MARBLE)],
)
