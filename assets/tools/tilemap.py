"""TMX maps whose tile set is made of the drawings that their cells turn out to need (docs/maps.md)."""

import math
from pathlib import PurePosixPath

from tools import svg

TILE = 96
# Each drawing is kept this far beyond its tile, so that filtering at the tile's edge finds the right colours.
# With it a tile covers whole blocks of 8 pixels, by which the engine tells what needs no blending.
BLEED = 4
_PITCH = TILE + 2 * BLEED
_CONTOUR_STEPS = 10


class TileMap:
    def __init__(self, columns, rows, repeated_border=0):
        self._columns, self._rows, self._repeated_border = columns, rows, repeated_border
        self._tiles = {}
        self._layers = []
        self._points = []

    def layer(self, name, draw, visible=True):
        """`draw(column, row)` answers a cell's SVG, from (0, 0) to (TILE, TILE), or nothing for an empty cell."""
        rows = (",".join(str(self._tile(draw(c, r))) for c in range(self._columns)) for r in range(self._rows))
        csv = ",\n".join(rows)
        self._layers.append(
            f' <layer id="{len(self._layers) + 1}" name="{name}" width="{self._columns}" height="{self._rows}"'
            f' visible="{int(visible)}">\n  <data encoding="csv">\n{csv}\n</data>\n </layer>\n'
        )

    def spawn(self, kind, column, row, **numbers):
        """A point of the object layer "spawns" at the centre of a cell; column and row may be fractions."""
        self._points.append(
            f'  <object id="{len(self._points) + 1}" type="{kind}" x="{(column + 0.5) * TILE:g}"'
            f' y="{(row + 0.5) * TILE:g}">{_properties(numbers)}<point/></object>\n'
        )

    def write(self, out, name):
        """Emits NAME.tmx and NAME.png."""
        across = math.ceil(math.sqrt(len(self._tiles)))
        width, height = across * _PITCH, math.ceil(len(self._tiles) / across) * _PITCH
        view = dict(width=_PITCH, height=_PITCH, viewBox=f"{-BLEED} {-BLEED} {_PITCH} {_PITCH}")
        drawings = (
            svg.element("svg", drawing, x=index % across * _PITCH, y=index // across * _PITCH, **view)
            for index, drawing in enumerate(self._tiles)
        )
        out.picture(f"{name}.png", svg.document(width, height, drawings))
        tile_size = f'tilewidth="{TILE}" tileheight="{TILE}"'
        out.text(
            f"{name}.tmx",
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{self._columns}"'
            f' height="{self._rows}" {tile_size}>\n {_properties({"repeatedBorder": self._repeated_border})}\n'
            f' <tileset firstgid="1" name="tiles" {tile_size} margin="{BLEED}" spacing="{2 * BLEED}"'
            f' tilecount="{len(self._tiles)}" columns="{across}">\n'
            f'  <image source="{PurePosixPath(name).name}.png" width="{width}" height="{height}"/>\n </tileset>\n'
            f'{"".join(self._layers)} <objectgroup id="{len(self._layers) + 1}" name="spawns">\n'
            f'{"".join(self._points)} </objectgroup>\n</map>\n',
        )

    def _tile(self, drawing):
        return self._tiles.setdefault(drawing, len(self._tiles) + 1) if drawing else 0


def _properties(numbers):
    entries = "".join(f'<property name="{name}" type="int" value="{value}"/>' for name, value in numbers.items())
    return entries and f"<properties>{entries}</properties>"


def fill(colour):
    """A whole tile of one colour."""
    return svg.rect(-BLEED, -BLEED, _PITCH, _PITCH, colour, outline=0)


def blob(neighbours, level, colour):
    """One tile's share of a smooth shape over a set of cells, of which `neighbours` are the (right, down) steps to
    those among the nine around the tile. At the `level` 0.5 the shape ends where the cells do; higher lies inside."""
    places = [-BLEED + _PITCH * step / _CONTOUR_STEPS for step in range(_CONTOUR_STEPS + 1)]
    weights = {place: _spline_weights(place / TILE) for place in places}
    depth = {
        (x, y): sum(weights[x][right + 1] * weights[y][down + 1] for right, down in neighbours) - level
        for x in places
        for y in places
    }
    if min(depth.values()) >= 0:
        return fill(colour)
    spans = list(zip(places, places[1:]))
    pieces = (_inside([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], depth) for x0, x1 in spans for y0, y1 in spans)
    data = "".join(svg.path_data(piece) for piece in pieces if piece)
    return data and svg.path(data, colour, 0)


def _spline_weights(t):
    """How much the cell before, this one and the next count at `t` of the way through this one."""
    return (1 - t) ** 2 / 2, 0.5 + t * (1 - t), t**2 / 2


def _inside(corners, depth):
    """The part of a square where the depth is not negative."""
    points = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        if depth[a] >= 0:
            points.append(a)
        if (depth[a] >= 0) != (depth[b] >= 0):
            share = depth[a] / (depth[a] - depth[b])
            points.append((a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share))
    return points
