"""The smoke behind a missile and the flames on a burning tank."""

from art.kit import icons
from tools import particles, svg
from tools.palette import STEEL, WHITE


def build(out):
    smoke = dict(rate=36, maxParticles=14, life=0.34, angle=-90, angleSpread=25, speed=60, startSize=16, endSize=38)
    particles.write(out, "particle/trail_smoke", 32, svg.circle(0, 0, 15, WHITE, 0), (WHITE, 0.8), (STEEL, 0), sizeSpread=0.25, trail=True, **smoke)
    flames = dict(rate=14, maxParticles=10, life=0.6, angle=90, angleSpread=10, speed=70, xSpread=44, ySpread=30, endSize=14)
    particles.write(out, "particle/buff_burn", 48, svg.group(icons.flame(), scale=0.48), end=(WHITE, 0.6), sizeSpread=0.2, **flames)
