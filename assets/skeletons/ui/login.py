"""The backdrop of the login screen: a duel at sunset under the logo. The lowest quarter stays calm for the buttons."""

import random

from art.boot import logo
from art.tanks.paints import DEFAULT_SKIN
from skeletons.portraits import IDLE_TIME, Portrait, add_shared_pictures
from tools import svg
from tools.palette import ACTION, FIRE, INK, NIGHT, WHITE, Colour
from tools.skeleton import Skeleton

WIDTH, HEIGHT = 1936, 1096  # a little more than the screen, so that the pictures' soft edges lie outside it
_LEFT = -WIDTH / 2
_HORIZON = 150  # below the middle
_RAYS = 18
_EMBERS = 16
_ROCK = Colour("#4A2A5E", "#C8566A", "#35204D")

# Name, place, scale (negative faces left) and the time of its shot; the farthest first.
_TANKS = (
    ("longbow", (-585, 152), 0.36, 6.2),
    ("hornet", (590, 152), -0.36, 3.2),
    ("ironside", (-470, -266), 0.7, 1.6),
    ("bulldog", (478, -266), -0.7, 4.8),
)


def _sky():
    definition, dusk = svg.gradient(
        (0, "#171C4A"), (0.22, "#46307E"), (0.42, "#C2477A"), (0.54, "#FF8A4A"), (0.64, "#FFD57A")
    )
    dice = random.Random(4)
    stars = (
        svg.circle(dice.uniform(_LEFT, -_LEFT), dice.uniform(-540, -280), dice.uniform(2, 3.5), WHITE, 0, opacity=0.6)
        for _ in range(50)
    )
    sun = svg.glow(0, 90, 620, ACTION.light, 0.8) + svg.circle(0, 110, 170, FIRE.light, 0)
    return svg.group(definition, svg.rect(_LEFT, -HEIGHT / 2, WIDTH, HEIGHT, dusk, outline=0), stars, sun)


def _rays():
    definition, fade = svg.gradient((0, WHITE, 0.34), (1, WHITE, 0), radial=True)
    return definition + svg.rays(0, 0, 760, fade, _RAYS)


def _cloud():
    bars = ((-190, 0, 380), (-120, -24, 190), (-60, 22, 280))
    return svg.group((svg.rect(x, y - 15, width, 30, "#FFB0A0", 15, 0) for x, y, width in bars), opacity=0.22)


def _ridge(colour, height, seed):
    """Mountains that sink towards the sun."""
    dice = random.Random(seed)
    peaks = [(x, _HORIZON - dice.uniform(0.3, 1) * height * (0.2 + abs(x) / 900)) for x in range(-990, 991, 66)]
    return svg.polygon([(-990, _HORIZON + 9), *peaks, (990, _HORIZON + 9)], colour, 0)


def _mesa():
    cliff = "M-980-96L-800-110L-770-152H-452L-430-96L-404-78L-384 40L-340 76L-300 170H-980Z"
    lit = "M-452-152L-430-96L-404-78L-384 40L-340 76L-300 170H-356L-410 70L-432-56L-462-82L-478-138H-780L-770-152Z"
    strata = svg.line("M-940-50H-760M-700-84H-540M-860 20H-620M-560-10H-470M-950 90H-800", _ROCK.dark, 10)
    return svg.path(cliff, _ROCK, 0) + svg.path(lit, _ROCK.light, 0) + strata


def _plain():
    definition, earth = svg.gradient((0, "#D9705A"), (0.14, "#7A3A62"), (0.42, "#2E2250"), (1, NIGHT))
    dice = random.Random(9)
    spots = [(dice.uniform(_LEFT, -_LEFT), dice.uniform(175, 330), dice.uniform(14, 60)) for _ in range(44)]
    hollows = (svg.ellipse(x, y, size, size / 9, INK, 0, opacity=0.2) for x, y, size in spots)
    trap = svg.line("M-40 0L34-84M40 0L-34-84M0 6V-70", NIGHT, 17)
    traps = svg.mirrored(svg.group(trap, x=-850, y=310, rotate=-6), svg.group(trap, x=-770, y=196, scale=0.55))
    glare = svg.group(svg.glow(0, 0, 420, ACTION, 0.55), y=_HORIZON + 30, scale=(1, 0.16))
    soil = svg.rect(_LEFT, _HORIZON, WIDTH, HEIGHT / 2 - _HORIZON, earth, outline=0)
    return svg.group(definition, soil, glare, hollows, traps)


def _add_landscape(rig, idle):
    rig.part("sky", WIDTH, HEIGHT, _sky(), resolution=0.5)
    idle.spin(rig.part("rays", 1520, 1520, _rays(), resolution=0.3, y=-110), turns=1 / _RAYS)
    rig.picture("cloud", 424, 84, _cloud(), centre=(15, 0), resolution=0.5)
    for index, (x, y, scale) in enumerate(((-620, 370, 1.1), (640, 400, 0.9), (-860, 240, 0.7), (850, 270, 0.8))):
        idle.wave(rig.place(f"cloud{index}", "cloud", x=x, y=y, scale=scale), "x", 0, 16, phase=index / 4)
    land = _ridge("#E0706E", 170, 1) + _ridge("#A8486E", 100, 2) + svg.mirrored(_mesa()) + _plain()
    rig.part("land", WIDTH, 712, land, centre=(0, 192), resolution=0.6)


def _add_embers(rig, idle):
    dice = random.Random(6)
    rig.picture("ember", 24, 24, svg.glow(0, 0, 12, FIRE, 1), svg.circle(0, 0, 3, ACTION.light, 0))
    for index in range(_EMBERS):
        ember = rig.place(f"ember{index}", "ember", alpha=0, x=dice.uniform(-900, 900), y=dice.uniform(-240, -60))
        start = index / _EMBERS * IDLE_TIME * 0.6
        end = start + IDLE_TIME * 0.4
        idle.key(ember, position=[(start, (0, 0)), (end, (dice.uniform(-70, 70), 260))])
        idle.key(ember, alpha=[(start, 0), (start + 0.5, 1), (end, 0)])


def build(out):
    rig = Skeleton("spine/ui/login")
    idle = rig.animation("default", IDLE_TIME)
    _add_landscape(rig, idle)
    add_shared_pictures(rig)
    for name, (x, y), scale, shot in _TANKS:
        size = abs(scale)
        Portrait(rig, name, [DEFAULT_SKIN], resolution=size, x=x, y=y, scale=(scale, size)).idle(idle, shot)
    _add_embers(rig, idle)
    idle.bob(rig.part("logo", 664, 432, svg.group(logo(), scale=0.58), y=214), 6, times=2)
    rig.write(out)
