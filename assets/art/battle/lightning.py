"""The strip that a lightning is drawn with. It repeats along its length; the bolt is a small part of its width."""

import random

from tools import svg
from tools.palette import ALLY, WHITE

LENGTH, WIDTH = 512, 256


def _bolt(seed, reach, step):
    dice = random.Random(seed)
    heights = [WIDTH / 2 + dice.uniform(-reach, reach) for _ in range(LENGTH // step)]
    return "M" + "L".join(f"{i * step} {heights[i % len(heights)]:.1f}" for i in range(-1, len(heights) + 2))


def build(out):
    definition, haze = svg.gradient((0.3, ALLY, 0), (0.5, ALLY, 0.55), (0.7, ALLY, 0))
    main = _bolt(1, 16, 32)
    bolts = svg.line(_bolt(2, 30, 32), ALLY.light, 3) + svg.line(main, ALLY, 16) + svg.line(main, WHITE, 7)
    out.picture("texture/lighting.png", svg.document(LENGTH, WIDTH, definition, svg.rect(0, 0, LENGTH, WIDTH, haze, 0, 0), bolts))
