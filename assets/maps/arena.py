"""Turns a plan in characters and a theme into a battle map. docs/maps.md explains the characters."""

import functools
import random

from maps import scenery
from tools import svg, tilemap
from tools.palette import ACTION, ENEMY, INK
from tools.tilemap import BLEED, TILE

GROUND, PATCH, LIQUID, WALL, BREAKABLE, OBSTACLE, COVER, PROP, RAMPART, OUTSIDE = ".,~#=o*+@ "
STOPS_MISSILES = WALL + BREAKABLE + OBSTACLE + RAMPART + OUTSIDE
STOPS_TANKS = STOPS_MISSILES + LIQUID
SPAWNS = {
    "P": ("player", {"camp": 0}),
    "1": ("player", {"camp": 1}),
    "2": ("player", {"camp": 2}),
    "A": ("tower", {"camp": 1}),
    "B": ("tower", {"camp": 2}),
    "g": ("guard", {}),
    "E": ("elite", {}),
    "X": ("boss", {}),
    "e": ("enemy", {}),
    PROP: ("prop", {}),
}
WILDS = 4  # cells beyond the rampart, which the engine repeats outwards
_AROUND = [(right, down) for down in (-1, 0, 1) for right in (-1, 0, 1)]
_SPECK_SHARE = 0.22
_RIPPLE_SHARE = 0.5
_OPEN_WATER = 6  # of the nine cells around one
_OTHER_CAMP = str.maketrans("12AB", "21BA")


def mirrored_right(rows):
    """With its mirror image, which belongs to the other camp."""
    return [row + row[::-1].translate(_OTHER_CAMP) for row in rows]


def mirrored_down(rows):
    return rows + rows[::-1]


def pinwheel(quarter):
    """A square turned four times about its lower right corner."""
    turned = ["".join(column) for column in zip(*quarter[::-1])]
    top = [left + right for left, right in zip(quarter, turned)]
    return top + [row[::-1] for row in top[::-1]]


def _framed(rows, mark, width):
    bar = [mark * (len(rows[0]) + 2 * width)] * width
    return bar + [mark * width + row + mark * width for row in rows] + bar


def _centred(drawing, right=0, down=0, scale=1):
    return svg.group(drawing, x=(right + 0.5) * TILE, y=(down + 0.5) * TILE, scale=scale)


def _middle(cells):
    return [sum(axis) / len(cells) for axis in zip(*cells)]


def _flood(start, belongs):
    found, pending = {start}, [start]
    while pending:
        column, row = pending.pop()
        for cell in ((column - 1, row), (column + 1, row), (column, row - 1), (column, row + 1)):
            if cell not in found and belongs(*cell):
                found.add(cell)
                pending.append(cell)
    return found


class Arena:
    def __init__(self, plan, theme):
        if any(len(row) != len(plan) for row in plan) or len(plan) % 2:
            raise ValueError("a plan must be a square with an even side")
        if unknown := set("".join(plan)) - {*STOPS_TANKS, GROUND, PATCH, COVER, *SPAWNS}:
            raise ValueError(f"unknown marks {sorted(unknown)}")
        rows = _framed(_framed(plan, RAMPART, 1), OUTSIDE, WILDS)
        self._side = len(rows)
        self._marks = {(column, row): mark for row, line in enumerate(rows) for column, mark in enumerate(line)}
        self._theme = theme

    def write(self, out, name):
        self._check_room()
        theme = self._theme
        blocked = svg.rect(8, 8, TILE - 16, TILE - 16, ENEMY, opacity=0.4)
        solids = {WALL: theme.wall, RAMPART: theme.rampart, OBSTACLE: _centred(theme.obstacle)}
        tmx = tilemap.TileMap(self._side, self._side, WILDS)
        tmx.layer("ground", self._ground)
        tmx.layer("shadow", self._shadow)
        tmx.layer("walls", lambda *cell: solids.get(self._at(*cell)))
        tmx.layer("destroyable", lambda *cell: self._at(*cell) == BREAKABLE and theme.breakable)
        tmx.layer("decoration2", self._cover)
        tmx.layer("walkinglayer", lambda *cell: self._at(*cell) in STOPS_TANKS and blocked, visible=False)
        tmx.layer("bulletlayer", lambda *cell: self._at(*cell) in STOPS_MISSILES and blocked, visible=False)
        for mark, cells in self._spawns():
            kind, numbers = SPAWNS[mark]
            tmx.spawn(kind, *_middle(cells), **numbers)
        tmx.write(out, name)

    def _at(self, column, row):
        return self._marks.get((column, row), OUTSIDE)

    def _near(self, column, row, marks):
        return tuple((right, down) for right, down in _AROUND if self._at(column + right, row + down) in marks)

    def _spawns(self):
        """Each spawn's mark and cells: equal marks side by side are one spawn."""
        for cell, mark in self._marks.items():
            if mark in SPAWNS and cell == min(cells := _flood(cell, lambda *other: self._at(*other) == mark)):
                yield mark, cells

    def _check_room(self):
        """A tank is wider than a cell: every spawn needs free cells around it, and a way two cells wide to the rest."""

        def fits(column, row):
            return all(self._at(column + right, row + down) not in STOPS_TANKS for right in (0, 1) for down in (0, 1))

        spawns = [cell for cell, mark in self._marks.items() if mark in SPAWNS]
        reached = _flood(spawns[0], fits)
        for column, row in spawns:
            if self._near(column, row, STOPS_TANKS) or (column, row) not in reached:
                raise ValueError(f"no room for the spawn in column {column - WILDS}, line {row - WILDS} of the plan")

    def _is_patch(self, column, row):
        """What stands on the map takes the ground that most of its neighbours have."""
        mark = self._at(column, row)
        if mark in (GROUND, PATCH, OUTSIDE):
            return mark == PATCH
        return len(self._near(column, row, PATCH)) > len(self._near(column, row, GROUND))

    def _ground(self, column, row):
        theme, mark = self._theme, self._at(column, row)
        if mark == OUTSIDE:
            return self._wilds(column, row)
        if mark == RAMPART:
            return tilemap.fill(theme.outside)
        patch = tuple((right, down) for right, down in _AROUND if self._is_patch(column + right, row + down))
        liquid = self._near(column, row, LIQUID)
        coats = [
            (tilemap.fill(theme.ground[(column + row) % 2]), theme.specks),
            (_shore(patch, theme.patch, 0.42, 0.54), theme.patch_specks),
            (_shore(liquid, theme.liquid, 0.3, 0.46, INK), [""]),
        ]
        # Leaving out what is covered keeps the number of different tiles down.
        coats = coats[2 if len(liquid) == len(_AROUND) else 1 if len(patch) == len(_AROUND) else 0 :]
        drawing = "".join(coat for coat, _ in coats)
        if mark == PROP:
            return drawing + _centred(scenery.pad(ACTION), *_middle(self._near(column, row, PROP)))
        dice = random.Random(f"{column} {row}")
        if mark == LIQUID and len(liquid) >= _OPEN_WATER and dice.random() < _RIPPLE_SHARE:
            return drawing + _centred(scenery.ripples(theme.liquid.light))
        if not any(coat for coat, _ in coats[1:]) and dice.random() < _SPECK_SHARE:
            return drawing + _centred(dice.choice(coats[0][1]))
        return drawing

    def _wilds(self, column, row):
        """Things two cells across, drawn into the ground so that they cost no layer of their own."""
        dice = random.Random(f"{column // 2} {row // 2}")
        index = dice.randrange(len(self._theme.wilds))
        x, y, scale = dice.choice([(0, 0, 2), (-0.2, 0.2, 1.55), (0.15, -0.15, 1.7)])
        thing = _centred(self._theme.wilds[index], 0.5 - column % 2 + x, 0.5 - row % 2 + y, scale)
        return tilemap.fill(self._theme.outside) + thing

    def _shadow(self, column, row):
        """A block's shadow lies in the cell below it, which is the one that is cleared with the block."""
        if self._at(column, row - 1) in (WALL, BREAKABLE, RAMPART) and self._at(column, row) not in (WALL, RAMPART):
            return svg.rect(-BLEED, -BLEED, TILE + 2 * BLEED, 18, INK, outline=0, opacity=0.25)
        return None

    def _cover(self, column, row):
        """Bushes reach into the cells around them, and let a little of what they hide show through."""
        bushes = [_centred(self._theme.cover, *step, scale=1.4) for step in self._near(column, row, COVER)]
        return bushes and svg.element("g", bushes, opacity=0.92)


@functools.cache
def _shore(neighbours, colour, rim, inner, outline=None):
    levels = [(rim - 0.035, outline)] * bool(outline) + [(rim, colour.dark), (inner, colour)]
    return "".join(tilemap.blob(neighbours, level, tone) for level, tone in levels)
