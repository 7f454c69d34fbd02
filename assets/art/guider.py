"""Sprocket, the workshop robot who guides new players, with his text board and the arrows he lays on the ground."""

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, INK, LEAF, NIGHT, SILVER, STEEL, WHITE


def _robot():
    arm = svg.line("M50 66Q100 62 104 6", STEEL, 16, 4) + svg.disc(104, -4, 19, ACTION)
    body = svg.shaded(svg.box_data(-58, 36, 116, 76, 24), ALLY, 8) + svg.star(0, 70, 20, ACTION, outline=3)
    wheels = [svg.circle(x, 120, 11, SILVER, 3) for x in (-48, -16, 16, 48)]
    track = svg.rect(-76, 100, 152, 40, NIGHT, 20), wheels
    eyes = [svg.ellipse(x, -18, 11, 15, GOOD.light, 0) for x in (-22, 34)]
    face = svg.rect(-56, -46, 120, 72, NIGHT, 26, 3), eyes, svg.line("M-8 6Q6 18 20 6", GOOD.light, 5)
    head = svg.shaded(svg.box_data(-76, -66, 152, 108, 38), SILVER, 8), face
    aerial = svg.line("M-44-96L-62-128", STEEL, 5, 3) + svg.disc(-62, -128, 10, ENEMY)
    helmet = svg.shaded("M-86-52Q-84-116 0-116T86-52Z", LEAF, 9) + svg.star(4, -84, 17, WHITE, outline=3)
    return svg.with_shadow(arm, body, track, aerial, head, helmet)


def build(out):
    out.picture("ui/guide/guider.png", svg.document(260, 304, _robot(), centred=True))
    board = svg.with_shadow(svg.rect(6, 6, 808, 140, WHITE, 36, 6)), svg.rect(17, 17, 786, 118, "none", 26, 4, stroke=ALLY)
    out.picture("ui/guide/board.png", svg.document(820, 160, *board))
    arrow = svg.path("M0-26L32 8 18 22 0 4-18 22-32 8Z", ACTION, 4, stroke=INK)
    out.picture("texture/img_guide_arrow.png", svg.document(76, 64, arrow, centred=True))
