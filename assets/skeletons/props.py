"""Pick-ups, bobbing over a glow in their colour."""

from art.items import signs
from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, INK, RARE, SILVER, TEXT, WHITE, Colour
from tools.skeleton import Skeleton

_NITRO = Colour("#4C7DFF")


def _repair_kit():
    cross = svg.path("M-9-27H9V-9H27V9H9V27H-9V9H-27V-9H-9Z", GOOD, 3, stroke=GOOD.dark)
    return svg.shaded(svg.box_data(-42, -40, 84, 82, 16), TEXT, 8, icons.OUTLINE) + svg.group(cross, y=-2)


def _crystal():
    body = "M0-46L27-18V20L0 46L-27 20V-18Z"
    facets = svg.path("M0-46L-27-18V20L-10 12V-12Z", RARE.light, 0)
    facets += svg.path("M27-18V20L0 46L10 12V-12Z", RARE.dark, 0)
    return svg.path(body, RARE, 0) + facets + svg.path(body, "none", 6)


def _bottle():
    valve = svg.rect(-7, -44, 14, 18, SILVER, 2, icons.OUTLINE) + svg.rect(-16, -52, 32, 11, ENEMY, 5, icons.OUTLINE)
    body = svg.shaded("M-25 40V-6A25 25 0 0 1 25-6V40Q25 48 17 48H-17Q-25 48-25 40Z", _NITRO, 7, icons.OUTLINE)
    label = svg.rect(-25, -2, 50, 32, WHITE) + svg.group(signs.double_chevron(_NITRO), y=14, scale=0.3)
    return svg.group(valve, body, label, rotate=20)


def _props():
    """Name: (drawing, its scale, the colour of the glow)."""
    return {
        "repair": (_repair_kit(), 0.72, GOOD),
        "energy": (svg.group(signs.battery(ACTION, ACTION.light), rotate=15), 0.74, ACTION),
        "crystal": (_crystal(), 0.56, RARE),
        "rage": (icons.flame(ENEMY), 0.8, ENEMY),
        "nitro": (_bottle(), 0.74, _NITRO),
        "shield": (icons.shield(ALLY) + svg.star(0, 0, 19, WHITE, outline=0), 0.76, ALLY),
    }


def build(out):
    for name, (drawing, scale, colour) in _props().items():
        rig = Skeleton(f"spine/prop/{name}")
        radius, size = round(72 * scale), round(116 * scale)
        glow = svg.circle(0, 0, radius, colour, 0, opacity=0.3)
        glow += svg.circle(0, 0, radius, "none", 3, stroke=colour.light, opacity=0.8)
        shadow = svg.ellipse(0, radius * 0.66, radius * 0.45, 7, INK, 0, opacity=0.22)
        rig.part("glow", 2 * radius + 6, 2 * radius + 6, glow, shadow)
        rig.part("item", size, size, svg.group(drawing, scale=scale), y=5)
        rig.part("glint", 28, 28, icons.sparkle(0, 0, 13), parent="item", x=size * 0.24, y=size * 0.26)
        show = rig.animation("default", 1.6).bob("item", 5).pulse("glow", 0.06, phase=0.5).spin("glint", 0.5)
        show.key("glint", scale=[(0.2, 0), (0.45, 1, "out"), (0.8, 0, "in")])
        rig.write(out)
