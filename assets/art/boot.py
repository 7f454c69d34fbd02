"""The boot screen, which is white: the logo, and a bar light enough for black text. Also the logo's icon."""

from tools import svg
from tools.palette import ACTION, ALLY, DISABLED, ENEMY, FIRE, INK, NIGHT, SILVER, STEEL, TEXT, TRACK, WHITE

BAR_WIDTH, BAR_HEIGHT = 1520, 76
HEAVY = 8


def _gun():
    flash = svg.star(372, 0, 74, FIRE, 8, 0.55, HEAVY) + svg.star(372, 0, 44, FIRE.light, 8, 0.55, 0)
    barrel = svg.shaded(svg.box_data(40, -19, 250, 38, 4), SILVER, 10, HEAVY)
    sleeve = svg.shaded(svg.box_data(50, -29, 76, 58, 10), ALLY, 10, HEAVY)
    return flash + barrel + sleeve + svg.shaded(svg.box_data(266, -31, 58, 62, 12), STEEL, 10, HEAVY)


def _tank():
    """From the side, firing to the upper right."""
    flag = svg.polygon([(-84, -224), (-168, -198), (-84, -172)], ENEMY, HEAVY) + svg.line("M-84-228V-120", INK, 10)
    hatch = svg.shaded(svg.box_data(-48, -158, 88, 44, 14), STEEL, 8, HEAVY)
    turret = svg.shaded("M-140 -14L-120-104Q-114-132-84-132H46Q80-132 92-102L122-14Z", ALLY, 16, HEAVY)
    tracks = svg.rect(-250, 36, 500, 124, TRACK, 62, HEAVY)
    wheels = [
        svg.circle(x, 104, 39, DISABLED, 6) + svg.circle(x, 104, 15, SILVER, 0) for x in range(-180, 181, 90)
    ]
    hull = svg.shaded("M-244 64V32L-204-26H176L246 34V64Z", ALLY, 18, HEAVY)
    lamp = svg.circle(196, 22, 13, FIRE.light, 5)
    star = svg.star(-14, -70, 34, WHITE, outline=0)
    gun = svg.group(_gun(), x=30, y=-66, rotate=-12)
    return svg.group(flag, hatch, gun, turret, star, tracks, wheels, hull, lamp)


def _medallion(radius):
    inner = radius - 24
    definition, sky = svg.gradient((0, NIGHT.light), (1, NIGHT), radial=True)
    face = svg.circle(0, 0, inner, sky, HEAVY) + svg.rays(0, 0, inner - 5, TEXT, opacity=0.12)
    return definition + svg.circle(0, 0, radius, ACTION, HEAVY + 2) + face


def _wing():
    feathers = [
        svg.shaded(f"M200 {y}H{tip}L{tip - 44} {y + 46}H200Z", SILVER, 9, HEAVY)
        for y, tip in ((112, 400), (66, 450), (20, 500))
    ]
    return svg.group(feathers)


def logo():
    """About 1100 x 700, centred on the origin."""
    banner = svg.shaded("M-520 126H520L486 290H-486Z", ENEMY, 12, HEAVY + 2)
    emblem = (
        svg.group(_wing(), svg.group(_wing(), scale=(-1, 1)), y=-50)
        + svg.group(_medallion(290), y=-50)
        + svg.group(_tank(), x=-6, y=-34, scale=0.94)
        + banner
        + svg.title(0, 202, "TANK BATTLE", 136, ACTION)
    )
    return svg.group(svg.with_shadow(emblem, y=14, blur=6), y=-18)


def _icon():
    """What a shared link shows."""
    return svg.group(_medallion(290), svg.group(_tank(), x=-40, y=30, scale=0.7), scale=0.25)


def _bar(*shapes):
    return svg.document(BAR_WIDTH, BAR_HEIGHT, *shapes)


def build(out):
    out.picture("logo.png", svg.document(1140, 740, logo(), centred=True))
    out.picture("img_loading_bg.png", _bar(svg.rect(3, 3, BAR_WIDTH - 6, BAR_HEIGHT - 6, TEXT, 35, 5)))
    fill = svg.shaded(svg.box_data(11, 11, BAR_WIDTH - 22, BAR_HEIGHT - 22, 27), ACTION, 6, 0)
    out.picture("img_loading.png", _bar(fill))
    out.picture("icon1_152.png", svg.document(152, 152, _icon(), centred=True))
