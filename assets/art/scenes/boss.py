"""The boss, as its own screen shows it."""

from art.scenes.stagecraft import tank
from tools import svg
from tools.palette import ENEMY


def build(out):
    scene = svg.glow(280, 280, 280, ENEMY), tank("colossus", (280, 236), 105, (200, 560), scale=1.1)
    out.picture("ui/boss/portrait.png", svg.document(560, 560, *scene))
