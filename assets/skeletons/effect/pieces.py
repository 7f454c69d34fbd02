"""What the effects are put together from: drawings centred on the origin, and motions that several of them share."""

import random

from tools import svg
from tools.palette import ACTION, FIRE, STEEL, WHITE, Colour

FLAME = Colour(FIRE, ACTION, FIRE.dark)
SMOKE = Colour("#565F80", "#7F89A8", "#3A415C")
DUST = Colour("#EBDDB8", "#FBF3DC", "#C4AC7A")
_PUFF_LOBES = ((0, 0, 28), (-21, 8, 20), (21, 7, 21), (-12, -17, 20), (13, -17, 18), (0, 20, 19))


def puff(colour, outline=0):
    """A cloud, 90 across."""

    def lobes(fill, swell, y=0):
        return svg.group((svg.circle(x, top, radius + swell, fill, 0) for x, top, radius in _PUFF_LOBES), y=y)

    rim = svg.group(svg.circle(x, y, radius, "none", 2 * outline) for x, y, radius in _PUFF_LOBES) if outline else ""
    light = svg.line("M-23-20Q-20-31-8-30M7-27Q18-31 23-21", colour.light, 6)
    return rim + lobes(colour.dark, 0) + lobes(colour, -4, -3) + light


def flash(radius, outer=FIRE, inner=ACTION.light, points=9):
    """The star of a hit, with a white-hot core."""
    rim = svg.star(0, 0, radius, outer, points, 0.55)
    return rim + svg.star(0, 0, radius * 0.68, inner, points, 0.55, 0) + svg.circle(0, 0, radius * 0.24, WHITE, 0)


def ring(radius, colour, width, **attributes):
    return svg.circle(0, 0, radius, "none", 0, stroke=colour, stroke_width=width, **attributes)


def arc(radius, first, last):
    """Path data from one bearing clockwise to another, less than half a turn on."""
    (x0, y0), (x1, y1) = svg.polar(radius, first), svg.polar(radius, last)
    return f"M{x0:.2f} {y0:.2f}A{radius:g} {radius:g} 0 0 1 {x1:.2f} {y1:.2f}"


def around(count, drawing):
    return svg.group(svg.group(drawing, rotate=index * 360 / count) for index in range(count))


def electric(data, colour, width=9):
    return svg.line(data, colour.dark, width + 4) + svg.line(data, colour, width) + svg.line(data, WHITE, width * 0.4)


def jagged_ring(radius, seed, corners=22):
    """Path data that strays up to a tenth from the circle."""
    dice = random.Random(seed)
    strays = ((-1) ** corner * dice.uniform(0.02, 0.1) for corner in range(corners))
    return svg.path_data(svg.polar(radius * (1 + stray), index * 360 / corners) for index, stray in enumerate(strays))


def puffs(rig, name, colour, count, outline=0):
    return rig.copies(rig.picture(name, 96, 96, puff(colour, outline)), count)


def sparks(rig, colour, count):
    drop = svg.path("M-18 0L10-5Q18 0 10 5Z", colour, 0) + svg.ellipse(7, 0, 6, 2.2, WHITE, 0)
    return rig.copies(rig.picture("spark", 40, 14, drop), count)


def twinkles(rig, colour, count):
    star = svg.star(0, 0, 18, colour, 4, 0.36, 2.5) + svg.circle(0, 0, 4, WHITE, 0)
    return rig.copies(rig.picture("twinkle", 42, 42, star), count)


def scrap(rig, count):
    shard = svg.shaded("M-13-8L7-12L14 2L2 11L-10 7Z", STEEL, 4, 3)
    return rig.copies(rig.picture("scrap", 34, 30, shard), count)


def halo(rig, colour, radius, opacity=0.8):
    """A soft light, which needs few pixels."""
    return rig.part("halo", 2 * radius, 2 * radius, svg.glow(0, 0, radius, colour, opacity), resolution=32 / radius)


def wave(rig, colour, radius, width=10, name="wave"):
    """A ring with a bright edge and a faint wake inside it."""
    edge = radius - width / 2
    definition, wake = svg.gradient((0.6, colour, 0), (1, colour, 0.55), radial=True)
    drawing = definition + svg.circle(0, 0, edge, wake, 0)
    drawing += ring(edge, colour, width) + ring(edge, colour.light, width / 2)
    return rig.part(name, 2 * radius + 4, 2 * radius + 4, drawing, resolution=min(1, 110 / radius))


def ripple(animation, part, start=0, end=None, first=0.2, last=1):
    """Shows the part only while it grows (or shrinks) from one scale to another."""
    end = end or animation.duration
    animation.grow(part, first, last, start, end)
    animation.key(part, alpha=[(0, 0), (start, 1, "step"), (start + (end - start) * 0.45, 1), (end, 0)])


def billow(animation, parts, distance, size, start=0, end=None, seed=0):
    """Clouds roll outwards all around, upright so that their light stays above; they swell, then shrink away."""
    end, dice = end or animation.duration, random.Random(seed)
    for index, part in enumerate(parts):
        bearing = (index + dice.uniform(-0.2, 0.2)) * 360 / len(parts) + seed * 25
        x, y = svg.polar(distance * dice.uniform(0.8, 1), bearing)
        gone = start + (end - start) * dice.uniform(0.82, 1)
        full = (start + (end - start) * 0.3, size * dice.uniform(0.8, 1.1), "out")
        animation.key(part, position=[(start, (x * 0.2, y * 0.2)), (end, (x, y), "out")])
        animation.key(part, scale=[(start, 0), full, (gone, 0, "in")])


def drift(animation, parts, columns, first, last, size=1):
    """In a loop, the parts travel in turn from one height to another, each in its column, growing and shrinking."""
    steps = 4 * len(parts)
    for index, (part, x) in enumerate(zip(parts, columns)):
        animation.key(part, x=x)
        for step in range(steps + 1):
            time, share = animation.duration * step / steps, (step + 4 * index) % steps / steps
            scale = size * min(1, 4 * share, 4 * max(0, 1 - share - 1 / steps))
            animation.key(part, y=[(time, first + (last - first) * share)], scale=[(time, scale)])
