"""Small loops that lead the player: the guide's finger, its marker on the map, and the sign of a recording."""

from art.kit import icons
from skeletons.effect import pieces
from tools import svg
from tools.palette import ACTION, ALLY, GOOD, INK, PANEL, WHITE
from tools.skeleton import Skeleton

_GLOVE = (
    "M-15 15a15 15 0 0 1 30 0V50q14-12 26 2q15-8 24 7q20-4 20 16V104Q85 126 70 138H4Q-10 128-22 112L-45 82"
    "Q-51 70-41 65T-15 84Z"
)


def teach_finger(rig):
    """The fingertip touches the origin."""
    pieces.wave(rig, ACTION, 84)
    rig.place("echo", "wave")
    creases = svg.line("M15 50V74M41 53V76M65 60V80", INK, 4)
    hand = svg.shaded(_GLOVE, WHITE, 8, 5) + creases + svg.slab(-4, 132, 82, 30, ALLY, 9, 7, 5)
    rig.part("hand", 156, 184, svg.with_shadow(hand, x=5), centre=(21, 84), rotation=28)
    show = rig.animation("default", 1.1)
    show.key("hand", position=[(0, (18, -28)), (0.3, (0, 0), "in"), (0.5, (0, 0)), (1.1, (18, -28), "inout")])
    show.key("hand", scale=[(0, 1.05), (0.3, 0.92, "in"), (0.5, 0.92), (1.1, 1.05, "inout")])
    pieces.ripple(show, "wave", 0.3, 0.9)
    pieces.ripple(show, "echo", 0.5)


def lubiao(rig):
    """An arrow bounces over the place to drive to."""
    dashes = pieces.around(8, svg.line(pieces.arc(84, -13, 13), GOOD, 9, 3))
    rig.part("spot", 188, 188, svg.circle(0, 0, 84, GOOD, 0, opacity=0.25), dashes)
    pieces.wave(rig, GOOD, 84, 8)
    rig.part("arrow", 112, 120, svg.shaded("M0 0L-48-54H-22V-106H22V-54H48Z", ACTION, 9, 5), centre=(0, -53))
    show = rig.animation("default", 0.9).spin("spot", -1 / 8)
    show.key("arrow", y=[(0, 4), (0.45, 50, "out"), (0.9, 4, "in")])
    show.key("arrow", scale=[(0, (1.12, 0.86)), (0.15, 1), (0.84, 1), (0.9, (1.12, 0.86))])
    pieces.ripple(show, "wave")


def speak(rig):
    plate = svg.rect(-170, -130, 340, 260, PANEL, 36, 5, fill_opacity=0.92)
    rig.part("plate", 348, 268, plate, svg.text(0, 86, "Release to send", 32))
    rig.part("microphone", 120, 150, svg.group(icons.microphone(), scale=1.4), y=30)
    rig.picture("bar", 16, 84, svg.rect(-7, -40, 14, 80, GOOD, 7, 0))
    show = rig.animation("default", 1).pulse("microphone", 0.03)
    for index, x in enumerate((-130, -104, -78, 78, 104, 130)):
        height = 1.4 - abs(x) / 150
        show.wave(rig.place(f"bar{index}", "bar", x=x, y=30), "scaleY", height * 0.8, height * 0.35, 2, -abs(x) / 110)


def build(out):
    for make in (teach_finger, lubiao, speak):
        rig = Skeleton(f"spine/ui/{make.__name__}")
        make(rig)
        rig.write(out)
