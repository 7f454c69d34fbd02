"""The plate of the minimap and its dots. The kinds of dot differ in shape as well as in colour."""

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, MUTED, NIGHT, RAISED, RARE, WHITE

SIDE = 300
RIM = 12
DOT_SIZE = 32
DOT_OUTLINE = 2.5


def _plate():
    whole = SIDE + 2 * RIM
    body = svg.rect(2, 2, whole - 4, whole - 4, NIGHT, 22, 4, fill_opacity=0.9)
    edge = svg.rect(7, 7, whole - 14, whole - 14, "none", 17, 0, stroke=RAISED, stroke_width=4)
    places = [RIM + SIDE * step / 4 for step in (1, 2, 3)]
    grid = "".join(f"M{place} {RIM}v{SIDE}M{RIM} {place}h{SIDE}" for place in places)
    return svg.document(whole, whole, body, svg.line(grid, MUTED, 2, opacity=0.18), edge)


def _tank(colour, radius=8):
    return svg.circle(0, 0, radius, colour, DOT_OUTLINE)


def _tower(colour):
    return svg.path("M-10 10V-10h5v4h2.5v-4h5v4h2.5v-4h5V10Z", colour, DOT_OUTLINE)


def build(out):
    dots = {
        "self": _tank(WHITE, 11) + svg.circle(0, 0, 7.5, GOOD, 0),
        "teammate": _tank(ALLY),
        "enemy": _tank(ENEMY),
        "guard": _tank(ACTION, 5.5),
        "elite": svg.star(0, 0, 12, RARE, inner=0.55, outline=DOT_OUTLINE),
        "enemy_t": _tower(ENEMY),
        "teammate_t": _tower(ALLY),
    }
    for name, dot in dots.items():
        out.picture(f"texture/dot_{name}.png", svg.document(DOT_SIZE, DOT_SIZE, dot, centred=True))
    out.picture("ui/war/minimap.png", _plate())
    out.picture("point.png", svg.document(DOT_SIZE, DOT_SIZE, _tank(ACTION, 12), centred=True))
