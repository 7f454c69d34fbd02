"""What illustrations of a battle are staged with: ground, walls, tanks, shots and blasts, all seen from above."""

import math
import random

from art.tanks.views import top_view
from tools import svg
from tools.palette import ACTION, FIRE, INK, WHITE
from tools.tilemap import TILE


def ground(theme, width, height, tile):
    """A map's chequered ground from the origin, with tiles `tile` across."""
    dice = random.Random(width)
    cells = [(x, y) for x in range(0, width, tile) for y in range(0, height, tile)]
    dark = (svg.rect(x, y, tile, tile, theme.ground[1], outline=0) for x, y in cells if (x + y) // tile % 2)
    specks = (
        svg.group(dice.choice(theme.specks), x=x + tile / 2, y=y + tile / 2, scale=tile / TILE)
        for x, y in dice.sample(cells, len(cells) // 4)
    )
    return svg.group(svg.rect(0, 0, width, height, theme.ground[0], outline=0), dark, specks)


def scenery(theme, tile, *rows):
    """A plan of tiles: # wall, = breakable wall, R rampart, * cover, ^ obstacle, T what grows wild."""
    blocks = {"#": theme.wall, "=": theme.breakable, "R": theme.rampart}
    pieces = {"*": theme.cover, "^": theme.obstacle, "T": theme.wilds[0]}
    pieces = blocks | {sign: svg.group(piece, x=TILE / 2, y=TILE / 2) for sign, piece in pieces.items()}
    cells = [(x * TILE, y * TILE, sign) for y, row in enumerate(rows) for x, sign in enumerate(row) if sign in pieces]
    shadows = (svg.rect(x + 8, y + 10, TILE, TILE, INK, 10, 0) for x, y, sign in cells if sign in blocks)
    standing = (svg.group(pieces[sign], x=x, y=y) for x, y, sign in cells)
    return svg.group(svg.group(shadows, opacity=0.22), standing, scale=tile / TILE)


def bearing(start, goal):
    """In degrees clockwise from the right."""
    return math.degrees(math.atan2(goal[1] - start[1], goal[0] - start[0]))


def tank(name, spot, heading=0, target=None, side=None, scale=1, **look):
    """With a `target` it fires at that point; `side` is the colour of a ring under it."""
    if target:
        look |= {"aim": bearing(spot, target) - heading, "firing": True}
    view = svg.group(top_view(name, **look), rotate=heading)
    ring = svg.circle(0, 0, 84, side, 0, fill_opacity=0.3, stroke=side, stroke_width=6) if side else ""
    return svg.group(ring, svg.with_shadow(view, x=4, y=8), x=spot[0], y=spot[1], scale=scale)


def shell(start, goal, share, colour=ACTION):
    """A shot, `share` of its way along."""
    streak = svg.path("M-70 0L-8-8V8Z", WHITE, 0, opacity=0.7) + svg.rect(-14, -8, 30, 16, colour, 8, 3)
    x, y = (a + (b - a) * share for a, b in zip(start, goal))
    return svg.group(streak, x=x, y=y, rotate=bearing(start, goal))


def blast(x, y, radius):
    flames = svg.star(x, y, radius, FIRE, 9, 0.58, 3) + svg.star(x, y, radius * 0.66, ACTION.light, 9, 0.58, 0)
    return svg.glow(x, y, radius * 1.7, ACTION) + flames + svg.circle(x, y, radius * 0.24, WHITE, 0)


def framed(width, height, radius, *drawing):
    """A whole picture with round corners and an outline."""
    edge = svg.box_data(3, 3, width - 6, height - 6, radius)
    return svg.document(width, height, svg.clipped(edge, *drawing), svg.path(edge, "none", 6))
