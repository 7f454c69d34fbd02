"""What a buff shows on a tank. Each loops and leaves the tank visible."""

from art.kit import icons
from skeletons.effect import pieces
from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, FIRE, GOOD, SILVER, STEEL, WHITE
from tools.skeleton import Skeleton

_COLUMNS = (-72, 36, -32, 72)


def _small(rig, icon, scale, count):
    return rig.copies(rig.picture("sign", 112 * scale, 112 * scale, svg.group(icon, scale=scale)), count)


def haste(rig):
    gust = svg.path("M0-90A90 90 0 0 1 88-18Q82-8 76-19A92 92 0 0 0 0-90Z", WHITE, 0, stroke=ALLY, stroke_width=2)
    rig.part("outer", 188, 188, pieces.around(3, gust), alpha=0.9)
    rig.place("inner", "outer", colour=ALLY.light, alpha=0.6, scale=0.8, rotation=50)
    rig.animation("default", 0.9).spin("outer", -1).spin("inner", -4 / 3)


def slow(rig):
    chevrons = _small(rig, icons.arrow_down(ALLY), 0.6, 4)
    pieces.drift(rig.animation("default", 1.4), chevrons, _COLUMNS, 60, -75)


def root(rig):
    arcs = [pieces.electric(pieces.jagged_ring(80, seed), ALLY, 7) for seed in (1, 2)]
    rings = [rig.picture(f"ring{index}", 192, 192, arc) for index, arc in enumerate(arcs)]
    show = rig.animation("default", 0.48).flipbook(rig.place("ring", rings[0]), rings, 3)
    show.key("ring", rotation=[(0.16 * step, 40 * step, "step") for step in range(3)])


def stun(rig):
    rig.part("orbit", 180, 80, svg.ellipse(0, 0, 84, 34, "none", 0, stroke=WHITE, stroke_width=5), y=30, alpha=0.7)
    show = rig.animation("default", 1)
    for index, star in enumerate(_small(rig, icons.star(), 0.52, 3)):
        phase = index / 3
        show.wave(star, "x", 0, 84, phase=phase).wave(star, "y", 30, 34, phase=phase + 0.25)
        show.pulse(star, -0.2, phase=phase + 0.25).spin(star, 0.4)


def blind(rig):
    smoke = pieces.puffs(rig, "smoke", pieces.SMOKE, 4)
    pieces.drift(rig.animation("default", 1.6).key(smoke, alpha=0.85), smoke, _COLUMNS, -45, 70, size=0.85)


def rage(rig):
    definition, aura = svg.gradient((0.6, FIRE, 0), (0.8, FIRE, 0.6), (1, ENEMY, 0.9), radial=True)
    rig.part("aura", 204, 204, definition, svg.star(0, 0, 100, aura, 14, 0.78, 0))
    rig.place("flicker", "aura", alpha=0.6, rotation=13, scale=0.9)
    show = rig.animation("default", 1).spin("aura", 1 / 7).spin("flicker", -1 / 7)
    show.pulse("aura", 0.06, 2).pulse("flicker", 0.08, 2, 0.5)


def shield(rig):
    definition, skin = svg.gradient((0.55, ALLY, 0.08), (1, ALLY, 0.6), radial=True)
    shine = svg.line(pieces.arc(76, -62, -24) + pieces.arc(76, -14, -10), WHITE, 8, opacity=0.85)
    rim = pieces.ring(92, ALLY.dark, 7) + pieces.ring(91, ALLY.light, 4)
    rig.part("bubble", 196, 196, definition, svg.circle(0, 0, 92, skin, 0), rim, shine)
    rig.animation("default", 1.2).wave("bubble", "scaleX", 1, 0.025).wave("bubble", "scaleY", 1, -0.025)


def spikes(rig):
    spike = svg.path("M0-100L13-74H-13Z", SILVER, 3) + svg.path("M0-96L10-76H0Z", STEEL, 0)
    rig.part("ring", 208, 208, pieces.around(12, spike), svg.line(svg.circle_data(0, 0, 74), STEEL, 6, 3))
    rig.animation("default", 1).spin("ring", -0.25)


def repair(rig):
    pieces.drift(rig.animation("default", 1.2), _small(rig, icons.plus(GOOD), 0.55, 4), _COLUMNS, -60, 75)


def build(out):
    for make in (haste, slow, root, stun, blind, rage, shield, spikes, repair):
        rig = Skeleton(f"spine/effect/buff_{make.__name__}")
        make(rig)
        rig.write(out)
