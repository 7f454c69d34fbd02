"""What stands on the maps. Blocks fill a tile from its corner; all else is drawn around its origin, about a tile across."""

from tools import svg
from tools.palette import INK
from tools.tilemap import TILE


def _block(colour):
    body = svg.rect(1, 1, TILE - 2, TILE - 2, colour.dark, 8)
    return body + svg.rect(3, 3, TILE - 6, 73, colour, 6, 0) + svg.rect(9, 7, TILE - 18, 7, colour.light, 3, 0)


def plated_block(colour):
    return _block(colour) + "".join(svg.circle(x, y, 4, colour.dark, 0) for x in (18, 78) for y in (26, 62))


def carved_block(colour):
    return _block(colour) + svg.rect(22, 26, 52, 38, colour.dark, 6, 0) + svg.rect(28, 32, 40, 28, colour, 3, 0)


def brick_block(colour):
    return _block(colour) + svg.line("M5 28h86M5 52h86M48 16v12M26 28v24M70 28v24M48 52v24", colour.dark, 3)


def crate_block(colour):
    braces = svg.line("M20 26L76 64M76 26L20 64", colour.light, 8)
    return _block(colour) + svg.rect(14, 20, 68, 50, colour.dark, 3, 0) + braces


def ice_block(colour):
    glints = svg.line("M18 46L38 24M20 62L54 24", colour.light, 5)
    return _block(colour) + glints + svg.line("M90 36L70 46L72 58L56 74M70 46L58 44", colour.dark, 3)


def _shade(width=42, y=26):
    return svg.ellipse(2, y, width, width * 0.45, INK, 0, opacity=0.22)


def bush(colour):
    lobes = [(*svg.polar(24, 60 * step + 30), 21) for step in range(6)]
    outline = "".join(svg.circle(x, y, radius + 3, INK, 0) for x, y, radius in lobes)
    body = "".join(svg.circle(x, y, radius, colour.dark, 0) for x, y, radius in lobes) + svg.circle(0, 0, 24, colour.dark, 0)
    return outline + body + svg.circle(-3, -9, 26, colour, 0) + svg.circle(-11, -18, 10, colour.light, 0)


def tree(colour):
    return _shade() + svg.group(bush(colour), y=-3, scale=0.9)


def pine(colour, cap):
    tiers = "".join(
        svg.shaded(f"M0 {top}L{half} {top + 36}Q0 {top + 48} {-half} {top + 36}Z", colour, 5, 3)
        for top, half in ((-8, 38), (-26, 31), (-44, 23))
    )
    return _shade(36, 30) + tiers + svg.path("M0 -44L13 -24L5 -27L0 -21L-6 -27L-13 -24Z", cap, 3)


def palm(colour, trunk):
    leaf = svg.path("M0 0Q-20 -22 0 -43Q20 -22 0 0Z", colour, 3) + svg.path("M0 -3V-39Q15 -22 0 -3Z", colour.dark, 0)
    crown = "".join(svg.group(leaf, rotate=step * 360 / 7) for step in range(7))
    return _shade(36, 22) + crown + svg.disc(0, 0, 9, trunk, 3)


def cactus(colour):
    limbs = "M0 30V-30M0 12H-16Q-25 12 -25 2V-12M0 2H16Q25 2 25 -8V-20"
    return _shade(32, 32) + svg.line(limbs, colour, 18, 3) + svg.line("M-3 24V-30M-27 0V-12M23 -10V-20", colour.light, 4)


def rock(colour):
    body = svg.shaded("M-42 14L-34 -22L-8 -40L26 -32L42 -2L36 28L4 38L-28 34Z", colour, 10)
    return _shade(43, 27) + body + svg.line("M8 -18L16 -2L8 10M16 -2L28 2", colour.dark, 3)


def crystal(colour):
    shard = svg.path("M0 0L-13 -14V-52L0 -70L13 -52V-14Z", colour, 3) + svg.path("M0 -4V-66L-11 -51V-15Z", colour.light, 0)
    shards = ((-10, -32, 0.75), (10, 34, 0.7), (0, 0, 1.08))
    return _shade(36, 28) + "".join(svg.group(shard, x=x, y=36, rotate=turn, scale=size) for x, turn, size in shards)


def column(colour):
    shaft = svg.path("M-27 -22V18Q0 34 27 18V-22Z", colour) + svg.line("M-14 -8V20M0 -6V22M14 -8V20", colour.dark, 3)
    base = svg.slab(-40, 4, 80, 36, colour, 6, 9)
    return _shade(44, 28) + base + shaft + svg.ellipse(0, -24, 33, 17, colour.light) + svg.ellipse(0, -24, 18, 8, colour, 0)


def pebbles(colour):
    return "".join(svg.circle(x, y, size, colour, 0) for x, y, size in ((-20, -14, 5), (16, 8, 3), (-4, 24, 4)))


def tuft(colour):
    return svg.line("M-8 8L-13 -4M0 8V-9M8 8L13 -4", colour, 4)


def cracks(colour):
    return svg.line("M-26 -10L-8 -4L0 10L22 16M-8 -4L2 -20M0 10L-8 24", colour, 3)


def flower(colour, heart):
    return "".join(svg.circle(*svg.polar(7, step * 72), 5, colour, 0) for step in range(5)) + svg.circle(0, 0, 4, heart, 0)


def ripples(colour):
    return svg.line("M-28 -10q8 -8 16 0t16 0M-2 16q8 -8 16 0t16 0", colour, 4)


def pad(colour):
    """Painted on the ground where something appears."""
    ring = svg.circle(0, 0, 40, "none", 0, stroke=colour, stroke_width=6, stroke_dasharray="21 10.4")
    return svg.element("g", ring, svg.circle(0, 0, 26, colour, 0), opacity=0.6)
