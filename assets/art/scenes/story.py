"""The little scenes on the cards of the story's levels, and the glow of its chests."""

from art.scenes.stagecraft import blast, framed, ground, scenery, tank
from maps.themes import DESERT, GRASSLAND, RUINS, VOLCANO
from tools import svg
from tools.palette import ACTION, ENEMY

SIZE = 280
_TILE = 56


def _scene(theme, plan, *actors):
    return framed(SIZE, SIZE, 24, ground(theme, SIZE, SIZE, _TILE), scenery(theme, _TILE, *plan.split()), *actors)


def _scenes():
    return {
        "camp": _scene(
            GRASSLAND,
            "T*... =.... ..... ..... ...=*",
            tank("crate", (228, 166), 12, scale=0.62),
            tank("drone", (206, 64), 135, scale=0.85),
            tank("ironside", (90, 186), -20, (206, 64), scale=0.95),
        ),
        "canyon": _scene(
            DESERT,
            "TTT.^ T.... ..... ....T ^.TTT",
            svg.line("M96 162L250 62M120 202L290 92", DESERT.outside, 10, opacity=0.6, stroke_dasharray="2 16"),
            tank("raider", (212, 92), 148, scale=0.72),
            tank("raider", (104, 166), 148, (0, 200)),
        ),
        "towers": _scene(
            RUINS,
            "*...* ..... RR.RR ..... *...*",
            tank("tower", (66, 96), 0, (130, 230), scale=0.66),
            tank("tower", (214, 96), 0, (150, 230), scale=0.66),
            tank("ironside", (140, 232), -90, stage=2, scale=0.62),
        ),
        "fortress": _scene(
            VOLCANO,
            "RRRRR R...R ..... ..... ^...^",
            svg.glow(140, 130, 150, ENEMY),
            tank("warden", (140, 126), 90, (120, 280), scale=0.95),
            blast(52, 196, 24),
        ),
    }


def build(out):
    for name, picture in _scenes().items():
        out.picture(f"ui/icon/plot/{name}.png", picture)
    out.picture("ui/task/img_light.png", svg.document(240, 240, svg.glow(120, 120, 120, ACTION.light)))
