"""The waiting animation: a turret that scans, inside a ring of chasing lights."""

from tools import svg
from tools.palette import ACTION, ALLY, PANEL, RAISED, SILVER, TRACK
from tools.skeleton import Skeleton

LIGHTS = 12


def _hull():
    tracks = [
        svg.rect(x, -40, 20, 80, TRACK, 7) + svg.line("".join(f"M{x + 5} {y}h10" for y in range(-28, 29, 14)), TRACK.light, 4)
        for x in (-40, 20)
    ]
    return tracks + [svg.slab(-26, -34, 52, 68, ALLY, 10, 8)]


def _turret():
    return svg.rect(-6, -50, 12, 44, SILVER, 2) + svg.rect(-9, -58, 18, 14, ALLY.dark, 4) + svg.disc(0, 0, 19, ALLY)


def build(out):
    rig = Skeleton("spine/ui/loading")
    # The picture's empty margin keeps the overlay's text, which stands half the height below the centre, clear of it.
    rig.part("plate", 220, 300, svg.circle(0, 0, 104, PANEL), svg.circle(0, 0, 68, RAISED, 0))
    rig.picture("light", 24, 24, svg.disc(0, 0, 10, ACTION, 3))
    chase = rig.animation("default", 1.2)
    for index in range(LIGHTS):
        x, y = svg.polar(85, index * 360 / LIGHTS)
        light = rig.place(f"light{index}", "light", x=x, y=-y)
        chase.pulse(light, 0.3, phase=-index / LIGHTS).wave(light, "alpha", 0.6, 0.4, phase=-index / LIGHTS)
    rig.part("hull", 88, 88, _hull())
    chase.spin(rig.part("turret", 48, 88, _turret(), centre=(0, -20)), -1)
    rig.write(out)
