"""The game's colours. A `Colour` is its base tone as text, and knows its `light` and `dark` tones."""


def _channels(colour):
    return [int(colour[index : index + 2], 16) for index in (1, 3, 5)]


def fractions(colour):
    """Red, green and blue from 0 to 1."""
    return [round(channel / 255, 3) for channel in _channels(colour)]


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(_channels(first), _channels(second)))


class Colour(str):
    """Tones that are not given are derived."""

    def __new__(cls, base, light=None, dark=None):
        colour = super().__new__(cls, base)
        colour.light = light or mix(base, "#FFFFFF", 0.45)
        colour.dark = dark or mix(base, "#0B0F1E", 0.35)
        return colour


INK = Colour("#0B0F1E")
NIGHT = Colour("#141A2E", "#40549B")
PANEL = Colour("#232C4A", "#33406B", "#1B2340")
RAISED = Colour("#33406B", "#56669F", "#1B2340")
TEXT = Colour("#F4F6FF", "#FFFFFF", "#C9D1EA")
MUTED = Colour("#9AA6CF", "#C9D1EA", "#56669F")
ACTION = Colour("#FFB627", "#FFDA7A", "#C97D0A")
ALLY = Colour("#2EC4F1", "#8BE3FF", "#1683B5")
ENEMY = Colour("#F2483D", "#FF9384", "#A82621")
GOOD = Colour("#4CD97B", "#A3F5BF", "#23994C")
RARE = Colour("#B57BFF", "#D9B8FF", "#7443C2")

WHITE = Colour("#FFFFFF", "#FFFFFF", "#C9D1EA")
SILVER = Colour("#C9D1EA", "#FFFFFF", "#939DB8")
STEEL = Colour("#939DB8", "#C3CBDD", "#5D6785")
TRACK = Colour("#2A3047", "#565F80")
DISABLED = Colour("#565F80", "#737C9C", "#3A415C")
BRONZE = Colour("#E59A68", "#F7C9A6", "#A85F33")
BRICK = Colour("#C86F43", "#E59A68", "#8F4526")
FIRE = Colour("#FF7A2F", "#FFF6C9", "#C9480F")
SAND = Colour("#D9BC82", "#EBD7A8", "#7A5B2B")
GRASS = Colour("#8DBB5A", "#B3D884", "#79A849")
LEAF = Colour("#47AD5B", "#7FD47F", "#2F8A48")

NAMED = {name.lower(): value for name, value in list(globals().items()) if isinstance(value, Colour)}
