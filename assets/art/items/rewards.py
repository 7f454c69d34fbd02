"""Coins and diamonds as rewards. Each drawing is about 124 across and centred."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION

SIZE = 128


def _stack(x, bottom, coins):
    def coin(y):
        edge = svg.path(f"M{x - 21} {y - 10}v10a21 8 0 0 0 42 0v-10Z", ACTION.dark, 3)
        return edge + svg.ellipse(x, y - 10, 21, 8, ACTION, 3) + svg.ellipse(x, y - 10, 12, 3.5, ACTION.light, 0)

    return svg.group(coin(bottom - 11 * index) for index in range(coins))


def _scattered(icon, *places):
    """Each place is (x, y, scale, degrees); later ones lie in front."""
    return svg.group(svg.group(icon, x=x, y=y, scale=scale, rotate=turn) for x, y, scale, turn in places)


def gold():
    return _stack(-28, 26, 4) + _scattered(icons.gold(), (16, 8, 0.82, 12)) + icons.sparkle(42, -32, 13)


def gold_heap():
    stacks = _stack(2, 22, 7) + _stack(-37, 32, 5) + _stack(38, 36, 4)
    coins = _scattered(icons.gold(), (-24, 36, 0.5, -15), (12, 30, 0.64, 10))
    return stacks + coins + icons.sparkle(42, -36, 14) + icons.sparkle(-40, -44, 9)


def diamond():
    return _scattered(icons.diamond(), (-26, -14, 0.62, -22), (12, 12, 0.92, 10)) + icons.sparkle(40, -36, 13)


def diamond_heap():
    behind = ((0, -32, 0.62, 4), (-33, -8, 0.55, -24), (33, -8, 0.55, 24), (-37, 34, 0.48, -18), (37, 34, 0.48, 18))
    glints = icons.sparkle(44, -44, 14) + icons.sparkle(-44, -44, 9)
    return _scattered(icons.diamond(), *behind, (0, 22, 0.82, 0)) + glints


def build(out):
    for draw in (gold, gold_heap, diamond, diamond_heap):
        out.picture(f"ui/icon/reward/{draw.__name__}.png", svg.document(SIZE, SIZE, draw(), centred=True))
    for draw in (gold, gold_heap):
        large = svg.group(draw(), scale=2)
        out.picture(f"ui/store/{draw.__name__}.png", svg.document(2 * SIZE, 2 * SIZE, large, centred=True))
