"""What marks a tank or a place: the aim, a bombing zone, a new life, a new level, a pick-up, the boss warning."""

from art.kit import icons
from skeletons.effect import pieces
from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, INK, WHITE
from tools.skeleton import Skeleton


def tank_aimed(rig):
    dashes = pieces.around(8, svg.line(pieces.arc(92, -14, 14), ENEMY, 6, 2))
    rig.part("dashes", 200, 200, dashes)
    rig.part("darts", 176, 176, svg.group(pieces.around(4, svg.path("M0-92L12-113H-12Z", ENEMY, 3)), rotate=45))
    rig.animation("default", 1.6).spin("dashes", -0.25).pulse("darts", 0.06, times=2)


def target_zone(rig):
    sights = pieces.ring(192, ENEMY, 9) + pieces.around(4, svg.line("M0-190V-140", ENEMY, 11))
    rig.part("zone", 400, 400, svg.circle(0, 0, 192, ENEMY, 0, opacity=0.2), sights, resolution=0.6)
    cross = pieces.ring(52, ENEMY, 9) + pieces.around(4, svg.line("M0-76V-32", ENEMY, 9))
    rig.part("cross", 168, 168, cross, svg.circle(0, 0, 9, ENEMY, 0))
    pieces.wave(rig, ENEMY, 192)
    show = rig.animation("default", 1.2).pop("zone", time=0.2).pulse("cross", 0.15, times=4)
    show.key("wave", scale=[(0, 0), (1.05, 1)]).fade_out(rig.slots, 1.05)


def relive(rig):
    pieces.halo(rig, ALLY.light, 150)
    pieces.wave(rig, ALLY, 150)
    rig.place("echo", "wave")
    stars = pieces.twinkles(rig, ALLY.light, 8)
    definition, light = svg.gradient((0, ALLY, 0), (0.6, ALLY.light, 0.7), (1, WHITE, 0.9))
    column = definition + svg.path("M-70-340H70V0A70 44 0 0 1-70 0Z", light, 0)
    rig.part("column", 144, 390, column, centre=(0, -148), resolution=0.5)
    show = rig.animation("default", 0.9).burst(stars, 160, 0.2, spin=120).fade_out("halo", 0.3)
    show.key("column", scaleX=[(0, 0), (0.15, 1, "out"), (0.35, 1), (0.65, 0, "in")])
    pieces.ripple(show, "wave", 0, 0.3, first=1.2, last=0.3)
    pieces.ripple(show, "echo", 0.25)


def level_up(rig):
    pieces.wave(rig, ACTION, 125)
    stars = pieces.twinkles(rig, ACTION, 6)
    arrows = rig.copies(rig.picture("arrow", 50, 54, svg.group(icons.upgrade(), scale=0.52)), 2)
    rig.part("words", 200, 56, svg.title(0, -2, "LEVEL UP", 38, WHITE))
    show = rig.animation("default", 1).burst(stars, 135, end=0.7, spin=90).pop("words", 0.05)
    show.key("words", y=[(0, -10), (1, 40, "out")]).fade_out(["words", *arrows], 0.75)
    for arrow, x in zip(arrows, (-120, 120)):
        show.pop(arrow, 0.15).key(arrow, x=x, y=[(0.15, -40), (1, 45, "out")])
    pieces.ripple(show, "wave", end=0.55)


def pickup(rig):
    pieces.wave(rig, GOOD, 62, 7)
    show = rig.animation("default", 0.45).burst(pieces.twinkles(rig, ACTION.light, 7), 74, scale=(0.9, 0.4), spin=120)
    pieces.ripple(show, "wave", end=0.35)


def power_up(rig):
    pieces.halo(rig, ACTION.light, 110)
    pieces.wave(rig, ACTION, 100)
    rig.part("darts", 200, 200, pieces.around(8, svg.path("M0-62L7-96H-7Z", WHITE, 0)))
    show = rig.animation("default", 0.55).spin("darts", 0.1).key("halo", alpha=[(0.15, 0), (0.35, 1), (0.55, 0)])
    pieces.ripple(show, "wave", end=0.45, first=1.3, last=0.5)
    pieces.ripple(show, "darts", 0.08, first=1.3, last=0.45)


def boss_warning(rig):
    definition, fade = svg.gradient((0, INK, 0), (0.15, INK, 0.8), (0.85, INK, 0.8), (1, INK, 0), x2=1, y2=0)
    rig.part("band", 1000, 160, definition, svg.rect(-500, -80, 1000, 160, fade, 0, 0), resolution=0.25)
    opacities = {x: min(1, (470 - abs(x)) / 160) for x in range(-440, 441, 44)}
    stripes = (svg.path(f"M{x - 18} 9l14-18h22l-14 18Z", ENEMY, 0, opacity=share) for x, share in opacities.items())
    rig.picture("stripes", 920, 20, stripes)
    for name, y in {"top": 68, "bottom": -68}.items():
        rig.place(name, "stripes", y=y)
    rig.part("words", 480, 104, svg.title(0, -3, "WARNING", 88, ENEMY))
    rig.picture("skull", 100, 100, icons.skull())
    skulls = [rig.place(name, "skull", x=x) for name, x in {"left": -310, "right": 310}.items()]
    show = rig.animation("default", 0.9).pulse("words", 0.04).pulse(skulls, 0.1, phase=0.5)
    show.wave(["top", "bottom"], "alpha", 0.7, 0.3).wave("top", "x", 0, 12).wave("bottom", "x", 0, -12)


def build(out):
    for make in (tank_aimed, target_zone, relive, level_up, pickup, power_up, boss_warning):
        rig = Skeleton(f"spine/effect/{make.__name__}")
        make(rig)
        rig.write(out)
