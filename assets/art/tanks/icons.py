"""The icons of the tanks in each skin, the same on a trial ticket, and the icons of the guards."""

from art.kit import icons
from art.tanks.guards import GUARDS
from art.tanks.paints import DEFAULT_SKIN, PAINTS
from art.tanks.views import model_of, top_view
from tools import svg
from tools.palette import ACTION, ENEMY, NIGHT

SIZE = 200
_STAGE = 3
_TURN = -38
_TICKET = "M-82-72H82Q94-72 94-60V-16a16 16 0 0 0 0 32V60Q94 72 82 72"
_TICKET += "H-82Q-94 72-94 60V16a16 16 0 0 0 0-32V-60Q-94-72-82-72Z"


def _emblem(name, skin=DEFAULT_SKIN):
    """The tank on a slant, as large as fits."""
    model = model_of(name, _STAGE, skin)
    rear = model.hull_size[0] / 2 - 8
    front = max(model.tip, rear)
    scale = min(186 / (front + rear), 143 / model.hull_size[1]) / model.scale
    tank = svg.group(top_view(name, _STAGE, skin), x=(rear - front) * 0.2 * model.scale)
    slanted = svg.group(tank, rotate=_TURN if model.gun else -12, scale=scale)
    halo = ENEMY if name in GUARDS else PAINTS[name][DEFAULT_SKIN].main
    return svg.glow(0, 0, SIZE / 2, halo.light, 1) + svg.with_shadow(slanted, y=4)


def _ticket(emblem):
    card = svg.shaded(_TICKET, ACTION, 6, 5) + svg.rect(-70, -58, 140, 116, NIGHT.light, 12)
    label = svg.slab(-76, 44, 116, 42, ENEMY, 10, 6) + svg.text(-18, 62, "TRIAL", 28)
    return card + svg.group(emblem, y=-10, scale=0.78) + label + svg.group(icons.clock(), x=62, y=62, scale=0.62)


def build(out):
    def write(path, drawing):
        out.picture(f"ui/icon/{path}.png", svg.document(SIZE, SIZE, drawing, centred=True))

    for name, skins in PAINTS.items():
        for skin in skins:
            file, emblem = name if skin == DEFAULT_SKIN else f"{name}_{skin}", _emblem(name, skin)
            write(f"tank/{file}", emblem)
            write(f"trial/{file}", _ticket(emblem))
    for name in GUARDS:
        write(f"guard/{name}", _emblem(name))
