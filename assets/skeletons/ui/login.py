"""The moving backdrop of the login screen."""

from tools import svg
from tools.palette import NIGHT
from tools.skeleton import Skeleton


def build(out):
    rig = Skeleton("spine/ui/login")
    sky, fill = svg.gradient((0, NIGHT.light), (1, NIGHT), radial=True)
    rig.part("sky", 1920, 1080, sky, svg.rect(-960, -540, 1920, 1080, fill, outline=0), resolution=0.5)
    rig.animation("default", 4).pulse("sky", reach=0)
    rig.write(out)
