"""The shared icons, each about 96 across and centred on the origin. Each is also "ui/kit/icon/NAME.png"."""

from tools import svg
from tools.palette import ACTION, ALLY, BRICK, ENEMY, FIRE, GOOD, INK, RARE, SILVER, STEEL, TEXT, TRACK, WHITE

SIZE = 112
OUTLINE = 5
ICONS = {}


def _icon(draw):
    ICONS[draw.__name__] = draw
    return draw


def _solid(data, colour, depth=8):
    return svg.shaded(data, colour, depth, OUTLINE)


def _stroke(data, colour, width=16):
    """A thick line with the shapes' outline and a dark underside."""
    return svg.line(data, colour.dark, width, OUTLINE) + svg.group(svg.line(data, colour, width - 4), y=-2)


def sparkle(x, y, radius):
    return svg.star(x, y, radius, WHITE, points=4, inner=0.3, outline=0)


@_icon
def gold(colour=ACTION):
    face = svg.circle(0, 0, 29, colour.light, 0, stroke=colour.dark, stroke_width=4)
    return _solid(svg.circle_data(0, 0, 44), colour) + face + svg.star(0, 1, 20, colour.dark, outline=0)


@_icon
def diamond(colour=RARE):
    body = "M-47-11L-26-37H26L47-11L0 43Z"
    facets = [
        ("M-47-11L-26-37H26L47-11Z", colour.light),
        ("M18-11H47L0 43Z", colour.dark),
        ("M-18-11L0-37L18-11Z", WHITE),
    ]
    cut = "".join(svg.path(data, fill, 0) for data, fill in facets)
    return svg.path(body, colour, 0) + cut + svg.path(body, "none", OUTLINE)


@_icon
def chip(colour=GOOD):
    pins = "".join(f"M{offset} -43V43M-43 {offset}H43" for offset in (-18, 0, 18))
    core = svg.rect(-16, -16, 32, 32, colour.light, 6, 4)
    return svg.line(pins, ACTION, 7, 4) + _solid(svg.box_data(-34, -34, 68, 68, 12), colour) + core


@_icon
def star(colour=ACTION):
    return _solid(svg.path_data(svg.star_points(0, 4, 49, inner=0.53)), colour)


@_icon
def star_empty():
    return svg.star(0, 4, 49, TRACK.light, inner=0.53, outline=OUTLINE)


@_icon
def lock(colour=ACTION):
    keyhole = svg.circle(0, 12, 8, INK, 0) + svg.line("M0 14V28", INK, 7)
    shackle = svg.line("M-20-4V-20a20 20 0 0 1 40 0V-4", SILVER, 10, OUTLINE)
    return shackle + _solid(svg.box_data(-36, -10, 72, 55, 12), colour) + keyhole


@_icon
def close(colour=WHITE):
    return _stroke("M-27-27L27 27M27-27L-27 27", colour, 19)


@_icon
def plus(colour=WHITE):
    return _stroke("M0-32V32M-32 0H32", colour, 20)


@_icon
def minus(colour=WHITE):
    return _stroke("M-32 0H32", colour, 20)


@_icon
def check(colour=GOOD):
    return _stroke("M-33 3L-11 26L34-25", colour, 19)


@_icon
def back(colour=WHITE):
    return _solid("M-45 0L-3-39V-16H42V16H-3V39Z", colour)


@_icon
def arrow_left(colour=WHITE):
    return _stroke("M16-33L-18 0L16 33", colour, 19)


@_icon
def arrow_right(colour=WHITE):
    return _stroke("M-16-33L18 0L-16 33", colour, 19)


@_icon
def arrow_up(colour=WHITE):
    return _stroke("M-33 16L0-18L33 16", colour, 19)


@_icon
def arrow_down(colour=WHITE):
    return _stroke("M-33-16L0 18L33-16", colour, 19)


@_icon
def upgrade(colour=GOOD):
    return _solid("M0-45L41 0H18V42H-18V0H-41Z", colour)


@_icon
def play(colour=WHITE):
    return _solid("M-28-40L42 0L-28 40Z", colour)


@_icon
def refresh(colour=WHITE):
    return _stroke("M30 17A34 34 0 1 1 20-27", colour, 14) + svg.path("M44-6L6-14L36-44Z", colour, OUTLINE)


@_icon
def gear(colour=WHITE):
    tooth = ((34, -17), (46, -10), (46, 10), (34, 17))
    rim = [svg.polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in tooth]
    return _solid(svg.path_data(rim) + svg.circle_data(0, 0, 15), colour, 5)


@_icon
def mail(colour=TEXT):
    flap = svg.line("M-41-27L0 8L41-27", INK, OUTLINE)
    return _solid(svg.box_data(-45, -33, 90, 66, 9), colour) + flap + svg.circle(0, 7, 10, ENEMY)


@_icon
def friend(colour=ALLY):
    return _solid("M-38 43Q-38 3 0 3T38 43Z", colour) + _solid(svg.circle_data(0, -21, 22), colour)


@_icon
def team(colour=ALLY):
    behind = (svg.group(friend(GOOD), x=x, y=-8, scale=0.66) for x in (-25, 25))
    return svg.group(behind, svg.group(friend(colour), y=8, scale=0.82))


@_icon
def trophy(colour=ACTION):
    handles = svg.line("M-26-30H-42Q-43-2-18 2M26-30H42Q43-2 18 2", colour.dark, 6, 4)
    cup = _solid("M-29-43H29V-16Q29 10 7 15V30H-7V15Q-29 10-29-16Z", colour)
    return handles + cup + _solid(svg.box_data(-25, 28, 50, 17, 5), BRICK, 4) + svg.star(0, -16, 14, WHITE, outline=0)


@_icon
def gift(colour=ENEMY):
    bow = svg.path("M0-22Q-34-20-28-39Q-16-54 0-22Q16-54 28-39Q34-20 0-22Z", ACTION, OUTLINE)
    box = _solid(svg.box_data(-35, -6, 70, 51, 7), colour) + _solid(svg.box_data(-43, -23, 86, 23, 6), colour, 4)
    return bow + box + svg.rect(-9, -23, 18, 68, ACTION)


@_icon
def chest(colour=BRICK, trim=ACTION):
    body = _solid("M-45-2H45V34Q45 40 39 40H-39Q-45 40-45 34Z", colour)
    lid = _solid("M-45-2V-14Q-45-38-22-38H22Q45-38 45-14V-2Z", colour)
    bands = svg.rect(-33, -37, 13, 77, trim, 3) + svg.rect(20, -37, 13, 77, trim, 3)
    return body + lid + bands + svg.rect(-11, -13, 22, 27, trim.light, 6) + svg.circle(0, 0, 4, INK, 0)


@_icon
def clock(colour=ALLY):
    return _solid(svg.circle_data(0, 0, 44), colour) + svg.circle(0, 0, 31, TEXT) + svg.line("M0-19V1L14 10", INK, 7)


@_icon
def microphone(colour=WHITE):
    stand = svg.line("M-29-4Q-29 27 0 27T29-4M0 28V42M-16 43H16", colour.dark, 7, 4)
    return stand + _solid(svg.box_data(-17, -46, 34, 60, 17), colour)


@_icon
def speaker(colour=WHITE):
    waves = svg.line("M18-13Q27 0 18 13M32-27Q51 0 32 27", colour, 7, 4)
    return _solid("M-45-15H-26L3-38V38L-26 15H-45Z", colour) + waves


@_icon
def music(colour=WHITE):
    heads = svg.ellipse(-26, 29, 16, 13, colour, OUTLINE) + svg.ellipse(22, 21, 16, 13, colour, OUTLINE)
    return svg.line("M-15 27V-30L33-39V19M-15-21L33-30", colour, 9, OUTLINE) + heads


@_icon
def chat(colour=WHITE):
    bubble = _solid("M-28-38H28Q45-38 45-21V6Q45 23 28 23H-2L-26 43V23Q-45 23-45 6V-21Q-45-38-28-38Z", colour)
    return bubble + svg.group(svg.circle(x, -8, 6, INK, 0) for x in (-21, 0, 21))


@_icon
def question(colour=WHITE):
    return _stroke("M-20-20Q-19-38 1-38T21-21Q21-11 10-5T0 10", colour, 15) + svg.circle(0, 37, 10, colour, OUTLINE)


@_icon
def info(colour=WHITE):
    return _stroke("M-9-7H2V36M-13 37H16", colour, 14) + svg.circle(0, -34, 11, colour, OUTLINE)


@_icon
def warning(colour=ACTION):
    return _solid("M0-43L48 39H-48Z", colour) + svg.line("M0-11V10M0 26V26.1", INK, 10)


@_icon
def share(colour=WHITE):
    knots = (_solid(svg.circle_data(x, y, 15), colour, 4) for x, y in ((-28, 0), (26, -29), (26, 29)))
    return svg.line("M26-29L-28 0L26 29", colour.dark, 8, 4) + svg.group(knots)


@_icon
def search(colour=WHITE):
    lens = _solid(svg.circle_data(-10, -10, 33), colour, 4) + svg.circle(-10, -10, 21, ALLY.light)
    return _stroke("M14 14L36 36", colour, 15) + lens + svg.line("M-22-12Q-21-21-12-22", WHITE, 5)


@_icon
def shield(colour=ALLY):
    outline = "M0-46L39-32V0Q39 32 0 47Q-39 32-39 0V-32Z"
    half = svg.path("M0-46L39-32V0Q39 32 0 47Z", colour.dark, 0, opacity=0.45)
    return _solid(outline, colour) + half + svg.path(outline, "none", OUTLINE)


@_icon
def bolt(colour=ACTION):
    return _solid("M16-47L-32 9H-5L-15 47L33-13H6Z", colour, 5)


@_icon
def skull(colour=TEXT):
    head = _solid("M-24 22Q-41 14-41-8Q-41-43 0-43T41-8Q41 14 24 22V36Q24 43 17 43H-17Q-24 43-24 36Z", colour)
    eyes = svg.circle(-17, -4, 11, INK, 0) + svg.circle(17, -4, 11, INK, 0)
    return head + eyes + svg.path("M0 8L6 19H-6Z", INK, 2) + svg.line("M-8 31V42M8 31V42", INK, 4)


@_icon
def crown(colour=ACTION):
    tips = (svg.circle(x, y, 7, colour.light) for x, y in ((-42, -22), (0, -36), (42, -22)))
    body = _solid("M-34 36L-43-20L-19 0L0-34L19 0L43-20L34 36Z", colour)
    return body + svg.group(tips) + svg.circle(0, 16, 8, ENEMY)


@_icon
def heart(colour=ENEMY):
    return _solid("M0 42Q-45 12-45-14Q-45-38-22-38Q-7-38 0-23Q7-38 22-38Q45-38 45-14Q45 12 0 42Z", colour)


@_icon
def flame(colour=FIRE):
    outer = "M2-47Q8-26 24-12Q36 0 36 14Q34 45 0 45T-36 14Q-36-4-22-20Q-20-8-12-6Q-16-30 2-47Z"
    core = "M2 0Q20 16 17 27Q13 39 0 39T-17 27Q-18 16 2 0Z"
    return svg.path(outer, colour, OUTLINE) + svg.path(core, ACTION.light, 0)


@_icon
def swords(colour=SILVER):
    sword = _solid("M0-58L10-44V22H-10V-44Z", colour, 4) + svg.line("M0 26V46", BRICK, 9, 4)
    sword += svg.line("M-17 24H17", ACTION, 8, 4)
    return svg.group(sword, rotate=45) + svg.group(sword, rotate=-45)


@_icon
def crosshair(colour=WHITE):
    return svg.line(svg.circle_data(0, 0, 29) + "M0-43V-17M0 43V17M-43 0H-17M43 0H17", colour, 8, 4)


@_icon
def flag(colour=ENEMY):
    cloth = _solid("M-28-38Q-10-48 6-38T42-38V6Q22 16 6 6T-28 6Z", colour)
    return cloth + svg.line("M-31-42V43", SILVER, 8, 4)


@_icon
def tasks(colour=BRICK):
    ticks = (svg.line(f"M-18 {y}l5 5l8-10", GOOD.dark, 5) + svg.line(f"M4 {y}H18", STEEL, 5) for y in (-12, 5, 22))
    board = _solid(svg.box_data(-37, -39, 74, 85, 10), colour, 4) + svg.rect(-27, -29, 54, 65, TEXT, 4, 0)
    return board + svg.group(ticks) + svg.rect(-16, -47, 32, 17, SILVER, 6)


@_icon
def calendar(colour=ENEMY):
    page = _solid(svg.box_data(-41, -36, 82, 79, 10), TEXT)
    page += svg.path("M-41-12V-26Q-41-36-31-36H31Q41-36 41-26V-12Z", colour)
    return page + svg.line("M-20-43V-29M20-43V-29", SILVER, 6, 4) + svg.star(0, 15, 20, ACTION, outline=3)


@_icon
def shop(colour=ENEMY):
    stripes = (
        svg.path(f"M{x * 0.8} -38h14.4L{x + 18} -8a9 10 0 0 1-18 0Z", TEXT if index % 2 else colour)
        for index, x in enumerate(range(-45, 45, 18))
    )
    front = _solid(svg.box_data(-37, -12, 74, 53, 6), ACTION) + svg.rect(-26, 11, 20, 30, BRICK.dark)
    return front + svg.rect(4, 11, 22, 17, ALLY.light) + svg.group(stripes)


@_icon
def tank(colour=ALLY):
    barrel = svg.rect(8, -23, 38, 11, SILVER, 3) + svg.rect(38, -26, 11, 17, colour.dark, 3)
    body = _solid("M-28-2L-22-32H12L21-2Z", colour, 5) + _solid("M-45 16L-37-5H35L45 16Z", colour, 5)
    wheels = (svg.circle(x, 25, 7, SILVER, 0) for x in (-31, -10, 10, 31))
    return barrel + body + svg.rect(-47, 11, 94, 28, TRACK.light, 14, OUTLINE) + svg.group(wheels)


@_icon
def pencil(colour=ACTION):
    tip = svg.path("M-13 28L0 54L13 28Z", TEXT, OUTLINE)
    rubber = svg.rect(-13, -52, 26, 24, ENEMY.light, 7, OUTLINE)
    return svg.group(tip, rubber, svg.rect(-13, -34, 26, 62, colour, 0, OUTLINE), rotate=45)


@_icon
def trash(colour=SILVER):
    lid = svg.line("M-11-32V-42H11V-32", colour, 5, 4) + _solid(svg.box_data(-38, -33, 76, 16, 6), colour, 3)
    return _solid("M-31-20H31L25 44H-25Z", colour) + svg.line("M-11-4V29M11-4V29", INK, 5) + lid


def build(out):
    for name, draw in ICONS.items():
        out.picture(f"ui/kit/icon/{name}.png", svg.document(SIZE, SIZE, draw(), centred=True))
