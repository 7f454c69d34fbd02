"""Bullets, which fly to the right, and the prints that tracks leave."""

from tools import svg
from tools.palette import ACTION, ENEMY, FIRE, GOOD, INK, RARE, SILVER, TRACK, WHITE

OUTLINE = 3
PRINT_SIZE = (48, 96)


def _streak(tail, head, width, colour):
    """It narrows and fades towards its tail."""
    definition, fill = svg.gradient((0, colour, 0), (1, colour, 0.9), x2=1, y2=0)
    return definition + svg.polygon([(tail, -1), (head, -width / 2), (head, width / 2), (tail, 1)], fill, 0)


def shell(colour=ACTION):
    """40 long, without its streak."""
    return svg.shaded("M-18-10H4Q16-9 22 0Q16 9 4 10H-18Z", colour, 4, OUTLINE) + svg.line("M-9-9V9", INK, 2.5)


def missile(colour=SILVER, trim=ENEMY):
    """56 long, without its flame."""
    fins = svg.path("M-8-8L-20-18H-28L-23 0L-28 18H-20L-8 8Z", trim, OUTLINE)
    nose = svg.path("M10-9Q22-8 29 0Q22 8 10 9Z", trim, OUTLINE)
    return fins + svg.shaded("M-23-9H10V9H-23Z", colour, 4, OUTLINE) + nose


def _comet(colour, core):
    """A ball of flame, 80 long."""
    outer = "M18-20A20 20 0 0 1 18 20Q-4 22-26 14L-14 9L-44 0L-14-8L-28-15Q-4-22 18-20Z"
    inner = "M18-13A13 13 0 0 1 18 13Q2 12-18 0Q2-12 18-13Z"
    return svg.path(outer, colour, OUTLINE) + svg.path(inner, core, 0) + svg.circle(20, 0, 7, WHITE, 0)


def _bomb():
    fuse = svg.line("M-12-14Q-17-22-23-20", SILVER, 3, 2) + svg.star(-23, -21, 8, ACTION, 6, outline=0)
    return fuse + svg.shaded(svg.circle_data(0, 0, 21), TRACK, 5, OUTLINE) + svg.line("M-11-4Q-9-11-2-12", SILVER, 4)


def _bullets():
    """Name: ((width, height), drawing). Each picture is only as tall as its bullet: hundreds fly at once, and every
    transparent pixel of their pictures is blended all the same."""
    exhaust = svg.path("M-15-8Q-28-8-39 0Q-28 8-15 8Z", FIRE, 0) + svg.path("M-15-4L-30 0L-15 4Z", FIRE.light, 0)
    dart = svg.shaded("M-10 0L16-7L38 0L16 7Z", RARE, 3, OUTLINE)
    slug = svg.path("M-14 0L32-7Q46-4 46 0T32 7Z", GOOD, 2.5) + svg.path("M4 0L33-3L42 0L33 3Z", WHITE, 0)
    plasma = svg.glow(0, 0, 32, ENEMY, 1) + svg.circle(0, 0, 17, ENEMY, OUTLINE) + svg.circle(0, 0, 11, ENEMY.light, 0)
    return {
        "shell": ((96, 28), _streak(-48, 4, 18, WHITE) + svg.group(shell(), x=16)),
        "needle": ((80, 20), _streak(-40, 14, 12, RARE.light) + dart),
        "pellet": ((48, 28), _streak(-24, 8, 16, FIRE.light) + svg.shaded(svg.circle_data(10, 0, 10), FIRE, 3, OUTLINE)),
        "fireball": ((96, 48), _comet(FIRE, ACTION.light)),
        "missile": ((80, 44), exhaust + svg.group(missile(), x=8)),
        "bomb": ((64, 64), _bomb()),
        "tracer": ((96, 20), _streak(-48, 30, 16, GOOD.light) + slug),
        "plasma": ((64, 64), plasma + svg.circle(0, 0, 6, WHITE, 0)),
    }


def build(out):
    for name, (size, drawing) in _bullets().items():
        out.picture(f"texture/bullet/{name}.png", svg.document(*size, drawing, centred=True))
    cleats = (svg.rect(x, y, 8, 20, INK, 3, 0, opacity=0.13) for x in (-20, -4, 12) for y in (-47, 27))
    out.picture("texture/print/tracks.png", svg.document(*PRINT_SIZE, cleats, centred=True))
    out.picture("texture/print/none.png", svg.document(2, 2))
