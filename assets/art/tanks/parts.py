"""What tanks are put together from, seen from any side."""

import math

from tools import svg
from tools.palette import ACTION, FIRE, INK, WHITE


def rounded(radius, *points):
    """The closed path through the points, its corners cut round."""

    def towards(corner, other):
        share = min(radius / math.dist(corner, other), 0.5)
        return " ".join(f"{a + (b - a) * share:.1f}" for a, b in zip(corner, other))

    turns = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    steps = (f"{towards(at, last)}Q{at[0]:.1f} {at[1]:.1f} {towards(at, following)}" for last, at, following in turns)
    return "M" + "L".join(steps) + "Z"


class Workshop:
    """Draws parts in one paint, with outlines and bevels to suit one size of drawing."""

    def __init__(self, paint, outline, bevel, pattern_scale=1):
        self.main, self.trim, self.metal, self.glow, pattern = paint
        self.outline = outline
        self._bevel = bevel
        self._pattern = pattern and svg.group(pattern, scale=pattern_scale)

    def armour(self, data, *markings):
        """A large plate in the main colour and the skin's pattern. The markings are cut to it."""
        coat = svg.clipped(data, self._pattern, *markings)
        return svg.shaded(data, self.main, self._bevel, 0) + coat + svg.path(data, "none", self.outline)

    def plate(self, data, colour):
        return svg.shaded(data, colour, self._bevel * 0.6, self.outline * 0.85)

    def block(self, x, y, width, height, colour, radius=None):
        radius = min(self.outline if radius is None else radius, width / 2, height / 2)
        return self.plate(svg.box_data(x, y, width, height, radius), colour)

    def tube(self, left, right, width, colour, y=0):
        return self.block(left, y - width / 2, right - left, width, colour)

    def ball(self, x, y, radius, colour):
        return self.plate(svg.circle_data(x, y, radius), colour)

    def lamp(self, x, y, radius):
        glass = svg.circle(x, y, radius, self.glow, self.outline * 0.7)
        shine = svg.circle(x - radius * 0.15, y - radius * 0.2, radius * 0.45, self.glow.light, 0)
        return glass + svg.glow(x, y, radius * 1.9, self.glow, 0.6) + shine

    def light_strip(self, data, width):
        halo = svg.line(data, self.glow, width * 2.6, opacity=0.3)
        return halo + svg.line(data, self.glow, width) + svg.line(data, self.glow.light, width * 0.4)

    def seam(self, data):
        return svg.line(data, INK, self.outline * 0.55, opacity=0.45)

    def vents(self, x, y, height, count=3):
        slits = "".join(f"M{x + index * self.outline * 2:g} {y}v{height}" for index in range(count))
        return svg.line(slits, INK, self.outline * 0.9, opacity=0.6)

    def rivets(self, *spots):
        size = self.outline * 0.6
        return svg.group(
            svg.circle(x, y + size / 2, size, INK, 0, opacity=0.5) + svg.circle(x, y, size, WHITE, 0, opacity=0.7)
            for x, y in spots
        )

    def spike(self, x, y, length, degrees, colour=None):
        """Stands on (x, y) and points `degrees` clockwise from the right."""
        base = length * 0.42
        cone = self.plate(svg.path_data([(0, -base), (length, 0), (0, base)]), colour or self.metal)
        return svg.group(cone, x=x, y=y, rotate=degrees)

    def missile(self, x, y, length, width):
        """Its tip is at (x, y)."""
        half, nose, bulge = width / 2, width * 1.2, x - width * 0.36
        head = f"M{x - nose} {y - half}Q{bulge} {y - half} {x} {y}Q{bulge} {y + half} {x - nose} {y + half}Z"
        thin = self.outline * 0.7
        return svg.rect(x - length, y - half, length - nose, width, WHITE, 0, thin) + svg.path(head, self.glow, thin)


def muzzle_flash(colour=FIRE):
    """Leaves the origin to the right: 60 long and 52 high."""
    burst = "M0 0L4-13L13-9L20-25L27-11L43-14L39-5L59 0L39 5L43 14L27 11L20 25L13 9L4 13Z"
    layers = ((colour, 1), (ACTION.light if colour == FIRE else colour.light, 0.72), (WHITE, 0.42))
    return svg.group(svg.group(svg.path(burst, fill, 0), x=(1 - size) * 8, scale=size) for fill, size in layers)
