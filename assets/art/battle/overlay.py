"""The bars and the announcements of the battle overlays."""

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, FIRE, GOOD, RARE

WORD_SIZE = (640, 120)
_WORDS = {
    "firstblood": ("First blood", ENEMY),
    "kill": ("Destroyed", ACTION),
    "doublekill": ("Double kill", ACTION),
    "triblekill": ("Triple kill", FIRE),
    "ultrakill": ("Ultra kill", FIRE),
    "pantakill": ("Rampage", ENEMY),
    "hexakill": ("Unstoppable", RARE),
    "elite_down": ("Guard down", GOOD),
    "second_level": ("Stage II", ALLY),
    "third_level": ("Stage III", RARE),
    "forth_level": ("Final stage", ACTION),
}


def _bar(width, height, colour):
    fill = svg.rect(0, 0, width, height, colour, height / 2, outline=0)
    shine = svg.rect(height / 3, 3, width - height * 2 / 3, height / 4, colour.light, height / 8, outline=0)
    return svg.document(width, height, fill, shine)


def build(out):
    for name, (words, colour) in _WORDS.items():
        out.picture(f"ui/war/img_{name}.png", svg.document(*WORD_SIZE, svg.title(0, -4, words, 88, colour), centred=True))
    out.picture("ui/war/butt_exp.png", _bar(520, 20, ACTION))
    out.picture("ui/war/img_hp_boss.png", _bar(560, 32, ENEMY))
