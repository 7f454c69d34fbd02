"""The smoke behind a missile and the flames on a burning tank."""

from art.kit import icons
from tools import particles, svg
from tools.palette import STEEL, WHITE

_SMOKE = dict(rate=36, maxParticles=14, life=0.34, angle=-90, angleSpread=25, speed=60, startSize=16, endSize=38)
_FLAMES = dict(rate=14, maxParticles=10, life=0.6, angle=90, angleSpread=10, speed=70, xSpread=44, ySpread=30)


def build(out):
    puff, flame = svg.circle(0, 0, 15, WHITE, 0), svg.group(icons.flame(), scale=0.48)
    particles.write(out, "particle/trail_smoke", 32, puff, start=(WHITE, 0.8), end=(STEEL, 0), trail=True, **_SMOKE)
    particles.write(out, "particle/buff_burn", 48, flame, end=(WHITE, 0.6), endSize=14, **_FLAMES)
