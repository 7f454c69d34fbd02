"""The preload screen's tank, and its progress bar: two pictures of one size, which the game lays over each other."""

from tools import svg
from tools.palette import ACTION, ALLY, FIRE, INK, PANEL, SILVER, TRACK, WHITE

WIDTH, HEIGHT = 1920, 56


def _tank():
    """From the side, standing on the origin."""
    gun = svg.shaded("M20-122H170V-102H20Z", SILVER, 5) + svg.rect(158, -128, 30, 32, ALLY.dark, 6)
    flag = svg.line("M-58-140V-196", INK, 4) + svg.path("M-58-196L-92-186L-58-174Z", ACTION)
    turret = svg.rect(-34, -156, 44, 18, ALLY.dark, 6)
    turret += svg.shaded("M-84-80L-72-134Q-68-144-56-144H24Q40-144 48-128L62-80Z", ALLY, 12)
    hull = svg.shaded("M-138-44L-122-84H104L140-44Z", ALLY, 12) + svg.rect(-146, -54, 296, 66, TRACK, 33)
    wheels = (svg.circle(x, -19, 22, TRACK.light) + svg.circle(x, -19, 8, SILVER, 0) for x in range(-112, 117, 57))
    skirt = svg.rect(-138, -60, 280, 20, ALLY.dark, 8) + svg.circle(126, -50, 6, FIRE.light, 0)
    return svg.group(gun, flag, turret, svg.star(-14, -110, 15, WHITE, outline=0), hull, wheels, skirt)


def build(out):
    band = svg.rect(0, 0, WIDTH, HEIGHT, INK, 0, 0) + svg.rect(0, 10, WIDTH, 36, PANEL, 0, 0)
    out.picture("ui/init/loading_banner_bg.png", svg.document(WIDTH, HEIGHT, band))

    tones = ((10, 36, ACTION.dark), (10, 29, ACTION), (10, 8, ACTION.light))
    fill = (svg.rect(0, y, WIDTH, height, tone, 0, 0) for y, height, tone in tones)
    stripes = "".join(f"M{x} 46l24-36h24l-24 36Z" for x in range(0, WIDTH, 64))
    hazard = svg.path(stripes, ACTION.dark, 0, opacity=0.35)
    out.picture("ui/init/loading_banner.png", svg.document(WIDTH, HEIGHT, fill, hazard))

    out.picture("ui/init/loading_tank.png", svg.document(720, 460, svg.group(_tank(), x=318, y=426, scale=2.1)))
