"""The skills' icons: a white sign on a round button in the colour of its tank."""

from art.battle import bullets
from art.items import signs
from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, INK, RARE, SILVER, WHITE, Colour

SIZE = 140
_SIGN_SCALE = 0.88
_EMBER = Colour("#F2623D")
_ELECTRIC = Colour("#4C7DFF")
_OLIVE = Colour("#86A83F")
_CLOUD = "M-27 20A19 19 0 0 1-29-18A25 25 0 0 1 17-24A22.5 22.5 0 1 1 26 20Z"


def _solid(data):
    return svg.shaded(data, WHITE, 6, icons.OUTLINE)


def _line(data, width=7):
    return svg.line(data, WHITE, width, 4)


def _volley():
    shell = svg.group(bullets.shell(WHITE), y=-62, rotate=-90, scale=1.3) + _line("M0-24V-14", 5)
    return svg.group(svg.group(shell, y=46, rotate=turn) for turn in (-31, 0, 31))


def _bulwark():
    return icons.shield(WHITE) + svg.star(0, 0, 20, ALLY, outline=4)


def _airstrike():
    fins = _solid("M-20-48L0-40L20-48V-28L0-14L-20-28Z")
    bomb = fins + _solid("M0-28Q25-14 25 14Q25 42 0 50Q-25 42-25 14Q-25-14 0-28Z")
    return svg.group(bomb, svg.line("M-24 10H24", INK, 5), rotate=-35)


def _blink():
    faint = svg.group(icons.arrow_right(), x=-38, scale=0.6, opacity=0.5)
    fresh = svg.group(icons.arrow_right(), x=-16, scale=0.8, opacity=0.75)
    return faint + fresh + _solid("M2-40L50 0L2 40L16 0Z")


def _cloak():
    eye = _solid("M-50 0Q0-58 50 0Q0 58-50 0Z") + svg.circle(0, 0, 18, RARE.dark, 5) + svg.circle(0, 0, 8, INK, 0)
    return eye + _line("M-34 34L34-34", 8)


def _ram():
    spikes = (_solid(f"M8 {y - 13}L{tip} {y}L8 {y + 13}Z") for y, tip in ((-27, 42), (0, 52), (27, 42)))
    return _line("M-40-22H-24M-48 0H-24M-40 22H-24") + svg.group(spikes) + _solid(svg.box_data(-13, -44, 26, 88, 8))


def _spiked_plating():
    rivets = (svg.circle(*svg.polar(19, turn), 3.5, INK, 0) for turn in range(0, 360, 90))
    plate = svg.star(0, 0, 52, SILVER, 8, 0.55, icons.OUTLINE) + _solid(svg.circle_data(0, 0, 30))
    return plate + svg.group(rivets) + svg.circle(0, 0, 8, _EMBER)


def _quake():
    ground = _solid("M-48 6L-14-4L-4 12L-15 24L-6 42H-34Z") + _solid("M48 6L6-4L15 12L1 25L8 42H34Z")
    rubble = (svg.group(_solid("M-9-7L6-10L11 4L-4 10Z"), x=x, y=y, rotate=x * 2) for x, y in ((-29, -24), (30, -23)))
    return ground + svg.group(rubble) + _solid("M-2-14L-12-44H10Z")


def _arc_snare():
    link = svg.rect(-14, -51, 28, 17, WHITE, 8.5) + svg.line("M-5-42.5H5", INK, 4)
    chain = svg.group(svg.group(link, rotate=turn) for turn in range(0, 360, 40))
    return chain + svg.group(icons.bolt(WHITE), scale=0.62)


def _overcharge():
    return signs.battery(WHITE, _ELECTRIC)


def _thunderclap():
    return svg.group(_solid(_CLOUD), y=-8) + svg.group(icons.bolt(ACTION), y=20, scale=0.66)


def _smoke_shell():
    wisps = _line("M-30 31H4M20 31H30M-10 45H14", 6)
    return wisps + svg.group(_solid(_CLOUD), y=-3) + svg.line("M-29-18Q-18-19-13-10M17-24Q8-22 5-14", INK, 4)


def _afterburner():
    flame = _solid("M-22-16Q-34 14-20 34L-13 24Q-10 42 0 54Q10 42 13 24L20 34Q34 14 22-16Z")
    core = svg.path("M-11-14Q-14 10 0 28Q14 10 11-14Z", ACTION, 0)
    return svg.group(flame, core, _solid("M-16-44H16L27-14H-27Z"), svg.line("M-20-30H20", INK, 4), rotate=45)


def _swarm():
    rocket = bullets.missile(WHITE, WHITE)
    return svg.group((svg.group(rocket, x=x, y=y, scale=0.9) for x, y in ((-12, -29), (-12, 29), (24, 0))), rotate=-45)


def _rail_gun():
    beam = _solid("M-50-7H24V-15L56 0L24 15V7H-50Z")
    return svg.group(_line("M-8-34A15 34 0 0 1-8 34"), beam, _line("M-8-34A15 34 0 0 0-8 34"), rotate=-35)


def _barrage():
    flight = ((-35, 8, -62, 0.85), (-7, -26, -15, 1), (32, -8, 58, 1.15))
    shells = (svg.group(bullets.shell(WHITE), x=x, y=y, rotate=turn, scale=size) for x, y, turn, size in flight)
    return svg.star(18, 33, 21, WHITE, 7, 0.55) + svg.group(shells)


def _deadeye():
    return svg.group(icons.crosshair(), scale=1.08) + svg.circle(0, 0, 7, _EMBER)


def build(out):
    tanks = (
        (ALLY, {"volley": _volley(), "bulwark": _bulwark(), "airstrike": _airstrike()}),
        (RARE, {"blink": _blink(), "cloak": _cloak(), "evasion": signs.feather()}),
        (_EMBER, {"ram": _ram(), "spiked_plating": _spiked_plating(), "quake": _quake()}),
        (_ELECTRIC, {"arc_snare": _arc_snare(), "overcharge": _overcharge(), "thunderclap": _thunderclap()}),
        (ACTION, {"smoke_shell": _smoke_shell(), "afterburner": _afterburner(), "swarm": _swarm()}),
        (_OLIVE, {"rail_gun": _rail_gun(), "barrage": _barrage(), "deadeye": _deadeye()}),
    )
    for colour, skills in tanks:
        for name, sign in skills.items():
            button = svg.disc(0, 0, SIZE / 2 - 3, colour) + svg.group(sign, y=-3, scale=_SIGN_SCALE)
            out.picture(f"texture/skill/{name}.png", svg.document(SIZE, SIZE, button, centred=True))
