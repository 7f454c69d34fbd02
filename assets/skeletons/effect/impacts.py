"""Hits, explosions and dust. Each plays once and ends invisible."""

from skeletons.effect import pieces
from skeletons.effect.pieces import DUST, FLAME, SMOKE
from tools import svg
from tools.palette import ACTION, ALLY, FIRE, GOOD, STEEL, WHITE, Colour
from tools.skeleton import Skeleton

_HEART = Colour(ACTION, FIRE.light, FIRE)


def _flare(animation, part, end, size=1):
    """Leaps to its size and collapses."""
    animation.key(part, scale=[(0, size * 0.4), (end * 0.3, size, "out"), (end, 0, "in")])
    animation.key(part, rotation=[(0, -10), (end, 15)])


def hit_spark(rig):
    sparks = pieces.sparks(rig, ACTION, 5)
    rig.part("flash", 104, 104, pieces.flash(48))
    _flare(rig.animation("default", 0.3).burst(sparks, 75), "flash", 0.24)


def hit_zap(rig):
    bolts = rig.copies(rig.picture("bolt", 64, 36, pieces.electric("M-25 2L-9-9L-2 9L12-7L25 0", ALLY, 7)), 5)
    rig.part("flash", 100, 100, pieces.flash(46, ALLY, ALLY.light, 6))
    _flare(rig.animation("default", 0.32).burst(bolts, 66, scale=(1, 0.5), spin=30), "flash", 0.24)


def _explosion(rig, radius, seconds, shards):
    """A flash, then a ball of fire that leaves smoke."""
    size = radius / 110
    pieces.wave(rig, ACTION, radius, radius / 18)
    smoke = pieces.puffs(rig, "smoke", SMOKE, 6)
    debris = pieces.scrap(rig, shards) if shards else pieces.sparks(rig, ACTION, 7)
    fire, heart = pieces.puffs(rig, "fire", FLAME, 6, outline=2), pieces.puffs(rig, "heart", _HEART, 3)
    rig.part("flash", 168, 168, pieces.flash(80, points=11))
    show = rig.animation("default", seconds)
    show.burst(debris, radius * 1.15, end=seconds * 0.85, scale=(size * 0.9, size * 0.4), spin=400 if shards else 0)
    pieces.ripple(show, "wave", end=seconds * 0.5)
    pieces.billow(show, smoke, radius * 0.72, size * 0.85, seconds * 0.15, seed=1)
    pieces.billow(show, fire, radius * 0.55, size, end=seconds * 0.72, seed=2)
    pieces.billow(show, heart, radius * 0.22, size * 0.9, end=seconds * 0.62, seed=3)
    _flare(show, "flash", seconds * 0.3, size)


def blast(rig):
    _explosion(rig, 185, 0.55, shards=0)


def explode_small(rig):
    _explosion(rig, 90, 0.5, shards=5)


def explode_big(rig):
    _explosion(rig, 160, 0.8, shards=8)


def smoke_burst(rig):
    outer, inner = pieces.puffs(rig, "smoke", SMOKE, 8), pieces.puffs(rig, "haze", STEEL, 4)
    show = rig.animation("default", 1).fade_out(rig.slots, 0.6, alpha=0.95)
    pieces.billow(show, outer, 160, 1.6)
    pieces.billow(show, inner, 70, 1.8, seed=1)


def dash_dust(rig):
    dust = pieces.puffs(rig, "dust", DUST, 7)
    pieces.billow(rig.animation("default", 0.45), dust, 85, 0.65)


def shockwave(rig):
    pieces.wave(rig, DUST, 320, 22)
    crack = svg.path("M-7-40L9-84L-8-118L8-170L1-119L21-85L9-38Z", SMOKE.dark, 0)
    rig.part("cracks", 350, 350, pieces.around(7, crack), resolution=0.6)
    dust = pieces.puffs(rig, "dust", DUST, 14)
    show = rig.animation("default", 0.6).grow("cracks", 0.4, 1.2, end=0.15).fade_out("cracks", 0.25, alpha=0.7)
    pieces.ripple(show, "wave")
    pieces.billow(show, dust, 300, 1.3)


def thunderclap(rig):
    pieces.halo(rig, ALLY.light, 200)
    arcs = [pieces.electric(pieces.jagged_ring(178, seed, 30), ALLY, 13) for seed in (1, 2)]
    rings = [rig.picture(f"ring{index}", 410, 410, arc, resolution=0.5) for index, arc in enumerate(arcs)]
    rig.place("ring", rings[0])
    forks = pieces.around(5, pieces.electric("M0-20L16-62L-12-84L14-126L-2-160", ALLY))
    rig.part("forks", 340, 340, forks, resolution=0.5)
    rig.part("flash", 140, 140, pieces.flash(66, ALLY, ALLY.light, 7))
    show = rig.animation("default", 0.5).flipbook("ring", rings, 4).fade_out("halo", 0.1)
    show.key("forks", rotation=[(0.07 * step, 47 * step, "step") for step in range(6)])
    pieces.ripple(show, "ring", first=0.4)
    pieces.ripple(show, "forks", end=0.4, first=0.5, last=1.1)
    _flare(show, "flash", 0.3)


def rail_beam(rig):
    layers = ((45, GOOD, 0.35), (28, GOOD, 0.9), (18, GOOD.light, 1), (9, WHITE, 1))
    beam = (svg.path(f"M0 0L70 {-y}H940L1000 0L940 {y}H70Z", fill, 0, opacity=share) for y, fill, share in layers)
    rig.part("beam", 1000, 92, beam, centre=(500, 0), resolution=0.5)
    rig.picture("coil", 40, 104, svg.ellipse(0, 0, 14, 46, "none", 0, stroke=GOOD.light, stroke_width=7))
    show = rig.animation("default", 0.3).key("beam", scaleY=[(0, 0.5), (0.05, 1, "out"), (0.3, 0, "in")])
    for index in range(5):
        pieces.ripple(show, rig.place(f"coil{index}", "coil", x=180 + 170 * index), 0.02 * index, first=0.5, last=1.3)
    _flare(show, rig.part("flash", 120, 120, pieces.flash(56, GOOD, GOOD.light), x=50), 0.25)


def build(out):
    hits = (hit_spark, hit_zap, thunderclap, rail_beam)
    for make in (*hits, blast, explode_small, explode_big, smoke_burst, dash_dust, shockwave):
        rig = Skeleton(f"spine/effect/{make.__name__}")
        make(rig)
        rig.write(out)
