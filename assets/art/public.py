"""Pictures that the code of several screens names: the currencies, the titles of the modes and the switch."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, DISABLED, ENEMY, GOOD, INK, RARE, TEXT, WHITE

ICON_SIZE = 96
TITLE_SIZE = (480, 96)
SWITCH_SIZE = (168, 88)
_TITLES = {
    "story": ("Story level", GOOD, icons.star()),
    "chaos": ("Chaos battle", ENEMY, icons.flame()),
    "team": ("Team battle", ALLY, icons.team()),
    "expedition": ("Expedition", ACTION, icons.flag(GOOD)),
    "boss": ("Boss battle", RARE, icons.skull()),
}


def experience():
    """About 96 across and centred on the origin, like the kit's icons."""
    badge = svg.shaded(svg.path_data(svg.star_points(0, 0, 45, 8, 0.8)), ALLY, 7, 5)
    return badge + svg.circle(0, 0, 29, ALLY.dark, 0) + svg.text(0, 0, "XP", 36, WHITE)


def _switch(on):
    side, colour = (1, GOOD) if on else (-1, DISABLED)
    groove = svg.rect(-78, -32, 156, 64, colour.dark, 32) + svg.rect(-75, -22, 150, 51, colour, 26, 0)
    word = svg.text(-side * 32, 2, "ON" if on else "OFF", 28)
    return groove + word + svg.circle(side * 42, 5, 37, INK, 0, opacity=0.3) + svg.disc(side * 42, 0, 37, TEXT)


def build(out):
    for name, icon in {"gold": icons.gold(), "diamond": icons.diamond(), "exp": experience()}.items():
        fitted = svg.group(icon, scale=0.94)
        out.picture(f"ui/public/img_{name}.png", svg.document(ICON_SIZE, ICON_SIZE, fitted, centred=True))
    for name, (words, colour, icon) in _TITLES.items():
        title = svg.group(icon, x=-190, scale=0.85) + svg.title(-134, -2, words, 58, colour, "start")
        out.picture(f"ui/public/img_title_{name}.png", svg.document(*TITLE_SIZE, title, centred=True))
    for name, on in {"open": True, "close": False}.items():
        out.picture(f"ui/public/btn_switch_{name}.png", svg.document(*SWITCH_SIZE, _switch(on), centred=True))
