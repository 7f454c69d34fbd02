"""Signs that chips, skills and pick-ups share. Like the kit's icons, each is about 96 across and centred."""

from art.kit import icons
from tools import svg
from tools.palette import INK, SILVER, WHITE


def feather(colour=WHITE):
    edge = "M42-44Q46-14 30 4L14 4L22 13Q4 32-26 28Q-34-4-12-22L-8-10L-2-29Q16-42 42-44Z"
    vane = svg.shaded(edge, colour, 6, icons.OUTLINE)
    return svg.line("M-38 42L-22 24", colour, 5, 4) + vane + svg.line("M-24 26Q-4-2 20-22", INK, 4)


def battery(colour, charge):
    cap = svg.rect(-12, -48, 24, 14, SILVER, 4, icons.OUTLINE)
    bars = (svg.rect(-17, y, 34, 15, charge, 4, 3) for y in (-24, -4, 16))
    return cap + svg.shaded(svg.box_data(-29, -37, 58, 83, 11), colour, 6, icons.OUTLINE) + svg.group(bars)


def wheel(colour=WHITE):
    lug = ((40, -12), (47, -8), (47, 8), (40, 12))
    tyre = svg.path_data(svg.polar(radius, turn + offset) for turn in range(0, 360, 30) for radius, offset in lug)
    nuts = svg.group(svg.circle(*svg.polar(14, turn), 4.5, INK, 0) for turn in range(0, 360, 72))
    return svg.shaded(tyre, colour, 6, icons.OUTLINE) + svg.circle(0, 0, 26, SILVER, 6) + nuts


def double_chevron(colour=WHITE):
    return svg.group(svg.shaded(f"M{x} -36h22l28 36l-28 36h-22l28-36Z", colour, 6, icons.OUTLINE) for x in (-42, -4))
