"""Head boards: the frames around a player's picture."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, BRONZE, DISABLED, ENEMY, LEAF, RAISED, SILVER, STEEL, WHITE

SIZE = 160
_WINDOW = svg.box_data(-60, -60, 120, 120, 12)


def _frame(colour, half=75, radius=22):
    return svg.shaded(svg.box_data(-half, -half, 2 * half, 2 * half, radius) + _WINDOW, colour, 4)


def _on_each_side(*drawing):
    return svg.group(svg.group(*drawing, rotate=turn) for turn in range(0, 360, 90))


def steel():
    return _frame(STEEL) + _on_each_side(svg.mirrored(svg.circle(42, -67.5, 3.5, STEEL.light, 2)))


def bronze():
    corner = svg.path("M-77-40V-62L-62-77H-40L-34-58H-50L-58-50V-34Z", BRONZE.light)
    corner += svg.circle(-62, -62, 4.5, BRONZE.dark, 2)
    return _frame(BRONZE, radius=28) + _on_each_side(corner) + svg.group(icons.star(BRONZE), y=62, scale=0.34)


def circuit():
    trace = svg.line("M-46-65H-26L-21-70H4M20-67H46", ALLY, 3)
    trace += svg.circle(6, -69, 3.5, ALLY.light, 0) + svg.circle(19, -67, 3.5, ALLY.light, 0)
    corner = svg.rect(-77, -77, 25, 25, ALLY, 7) + svg.rect(-69, -69, 9, 9, WHITE, 2, 0)
    return _frame(RAISED, 76) + _on_each_side(trace, corner)


def flame():
    fires = ((-66, -8, 0.3), (-64, 22, 0.38), (-34, 63, 0.32), (-59, 55, 0.5))
    side = svg.group(svg.group(icons.flame(), x=x, y=y, scale=size) for x, y, size in fires)
    return _frame(ENEMY, 73) + svg.mirrored(side) + svg.group(icons.flame(), y=-63, scale=0.33)


def laurel():
    leaf = svg.path("M0 0Q-12-13 0-28Q12-13 0 0Z", LEAF, 3) + svg.line("M0-6V-18", LEAF.light, 2.5)
    stem = ((-65, -14, 0), (-65, 6, 0), (-65, 26, 0), (-64, 46, 0), (-54, 61, -30), (-34, 66, -70), (-12, 65, -86))
    branch = svg.group(svg.group(leaf, x=x, y=y, rotate=turn + splay) for x, y, turn in stem for splay in (-13, 22))
    crown = svg.group(icons.crown(), y=-62, scale=0.4)
    return _frame(ACTION, 73) + svg.mirrored(branch) + svg.disc(0, 66, 11, ENEMY, 3) + crown


def colossus():
    spike = svg.shaded("M-77-77L-40-70L-52-52L-70-40Z", SILVER, 3, 3.5)
    lights = svg.rect(-24, -71, 48, 7, ENEMY, 3.5, 2) + svg.line("M-14-67.5H14", ENEMY.light, 2.5)
    return _frame(DISABLED, 76) + _on_each_side(lights, spike) + svg.group(icons.skull(ACTION), y=60, scale=0.4)


def build(out):
    for draw in (steel, bronze, circuit, flame, laurel, colossus):
        out.picture(f"ui/icon/head_board/{draw.__name__}.png", svg.document(SIZE, SIZE, draw(), centred=True))
