"""Skeletal animations from SVG parts; docs/animation.md has an example and the format.

Inside a picture y points down, as in all SVG. Bones and keys are in the engine's terms: y up, degrees
counter-clockwise, seconds. Wherever an animation takes `parts`, that is one name or several.
"""

import json
import math
import random

from tools import svg
from tools.palette import fractions

_GAP = 2  # pixels between pictures, so that filtering takes nothing from a neighbour
_BONE_PROPERTIES = ("x", "y", "rotation", "scaleX", "scaleY")
_SLOT_PROPERTIES = ("red", "green", "blue", "alpha", "picture")
_EASES = ("linear", "step", "in", "out", "inout", "back")
_WAVE_KEYS = 12  # for each period


def _names(parts):
    return [parts] if isinstance(parts, str) else list(parts)


def _rounded(value):
    return round(value, 4) if isinstance(value, float) else value


def _spread(name, value):
    """The format's own properties for one of ours."""
    if name == "scale":
        return dict(zip(("scaleX", "scaleY"), value if isinstance(value, tuple) else (value, value)))
    if name == "position":
        return dict(zip("xy", value))
    if name == "colour":
        return dict(zip(("red", "green", "blue"), fractions(value)))
    return {name: value}


def _check(name, known, kind):
    if name not in known:
        raise ValueError(f'there is no {kind} "{name}"')
    return name


def _add(table, name, value):
    if name in table:
        raise ValueError(f'"{name}" is defined twice')
    table[name] = value
    return name


class Animation:
    """Keys and ready motions. Each call returns the animation, and adds to the keys that are there."""

    def __init__(self, skeleton, duration):
        self.duration = duration
        self._skeleton = skeleton
        self._timelines = {}

    def key(self, parts, **properties):
        """Each property is a list of (time, value) or (time, value, ease into this key), or one value for all the time.

        Of a bone, on top of its rest pose: x, y, position (a pair), rotation, scale (a number or a pair), scaleX,
        scaleY. Of a slot, in place of its rest: alpha, colour, picture (a name or None).
        Eases: linear, step, in, out, inout, back.
        """
        for part in _names(parts):
            for name, keys in properties.items():
                for time, value, *ease in keys if isinstance(keys, list) else [(0, keys)]:
                    for own_name, own_value in _spread(name, value).items():
                        self._add_key(part, own_name, time, own_value, ease)
        return self

    def pop(self, parts, start=0, time=0.3):
        """Grows from nothing, a little too far, and settles."""
        return self.key(parts, scale=[(start, 0), (start + time, 1, "back")])

    def grow(self, parts, first, last, start=0, end=None):
        """From one scale to another, fast at first: a shock wave."""
        return self.key(parts, scale=[(start, first), (end or self.duration, last, "out")])

    def fade_in(self, parts, start=0, time=0.2, alpha=1):
        return self.key(parts, alpha=[(start, 0), (start + time, alpha)])

    def fade_out(self, parts, start=0, end=None, alpha=1):
        return self.key(parts, alpha=[(start, alpha), (end or self.duration, 0)])

    def spin(self, parts, turns=1):
        return self.key(parts, rotation=[(0, 0), (self.duration, 360 * turns)])

    def wave(self, parts, name, middle, reach, times=1, phase=0):
        """Swings any number property about `middle`, so that it loops. `phase` is a share of one swing."""
        steps = _WAVE_KEYS * times
        swing = [math.sin(math.tau * (step / _WAVE_KEYS + phase)) for step in range(steps + 1)]
        keys = [(self.duration * step / steps, middle + reach * share) for step, share in enumerate(swing)]
        return self.key(parts, **{name: keys})

    def pulse(self, parts, reach=0.08, times=1, phase=0):
        return self.wave(parts, "scale", 1, reach, times, phase)

    def bob(self, parts, reach=8, times=1, phase=0):
        return self.wave(parts, "y", 0, reach, times, phase)

    def flipbook(self, parts, pictures, times=1):
        """Shows the pictures in turn."""
        frames = list(pictures) * times
        return self.key(parts, picture=[(self.duration * i / len(frames), name) for i, name in enumerate(frames)])

    def burst(self, parts, distance, start=0, end=None, scale=(1, 0.2), spin=0, seed=0):
        """Throws the parts outwards all around, each with its x axis ahead; they show only on their way."""
        parts, end, dice = _names(parts), end or self.duration, random.Random(seed)
        for index, part in enumerate(parts):
            degrees = (index + dice.uniform(-0.3, 0.3)) * 360 / len(parts)
            reach = distance * dice.uniform(0.7, 1)
            goal = (reach * math.cos(math.radians(degrees)), reach * math.sin(math.radians(degrees)))
            self.key(
                part,
                position=[(start, (0, 0)), (end, goal, "out")],
                rotation=[(start, degrees), (end, degrees + dice.uniform(-spin, spin))],
                scale=[(start, scale[0]), (end, scale[1], "in")],
                alpha=[(0, 0), (start, 1, "step"), (start + (end - start) * 0.6, 1), (end, 0)],
            )
        return self

    def _add_key(self, part, name, time, value, ease):
        _check(name, _BONE_PROPERTIES + _SLOT_PROPERTIES, "property")
        kind, known = ("bone", self._skeleton.bones) if name in _BONE_PROPERTIES else ("slot", self._skeleton.slots)
        if name == "picture" and value is not None:
            _check(value, self._skeleton.pictures, "picture")
        key = [_rounded(time), _rounded(value), *(_check(word, _EASES, "ease") for word in ease)]
        self._timelines.setdefault((kind, _check(part, known, kind), name), []).append(key)

    def describe(self):
        timelines = [
            {kind: part, "property": name, "keys": sorted(keys, key=lambda key: key[0])}
            for (kind, part, name), keys in self._timelines.items()
        ]
        return {"duration": self.duration, "timelines": timelines}


class Skeleton:
    """Starts with the bone "root". Slots are drawn in the order in which they are made."""

    def __init__(self, name):
        self.name = name
        self.pictures = {}
        self.bones = {"root": {}}
        self.slots = {}
        self._skins = {}
        self._animations = {}

    def picture(self, name, width, height, *drawing, centre=(0, 0), resolution=1):
        """The `width` x `height` of the drawing around `centre`. The drawing's origin is the pivot, which lies on
        the bone. `resolution` is pixels for each unit: less for glows, more for what is shown enlarged."""
        box = (centre[0] - width / 2, centre[1] - height / 2, width, height)
        pixels = (math.ceil(width * resolution), math.ceil(height * resolution))
        return _add(self.pictures, name, (box, pixels, svg.element("g", *drawing)))

    def bone(self, name, parent="root", x=0, y=0, rotation=0, scale=1):
        rest = {"x": x, "y": y, "rotation": rotation, **_spread("scale", scale)}
        return _add(self.bones, name, {"parent": _check(parent, self.bones, "bone"), **rest})

    def slot(self, name, bone, picture=None, colour="#FFFFFF", alpha=1, additive=False):
        """Shows a picture on a bone that is already there."""
        shown = picture and _check(picture, self.pictures, "picture")
        look = {**_spread("colour", colour), "alpha": alpha, "additive": additive}
        return _add(self.slots, name, {"bone": _check(bone, self.bones, "bone"), "picture": shown, **look})

    def place(self, name, picture, colour="#FFFFFF", alpha=1, additive=False, **bone):
        """A bone with a slot of the same name; `bone` are the further arguments of `bone`."""
        return self.slot(name, self.bone(name, **bone), picture, colour, alpha, additive)

    def part(self, name, width, height, *drawing, centre=(0, 0), resolution=1, **placing):
        """`picture` and `place` in one, all under one name."""
        picture = self.picture(name, width, height, *drawing, centre=centre, resolution=resolution)
        return self.place(name, picture, **placing)

    def copies(self, picture, count, **placing):
        """Places a picture `count` times and returns the names."""
        return [self.place(f"{picture}{len(self.slots)}", picture, **placing) for _ in range(count)]

    def skin(self, name, swaps=None):
        """`swaps` maps pictures to the ones that this skin shows in their place, or to None."""
        swaps = swaps or {}
        for picture in filter(None, [*swaps, *swaps.values()]):
            _check(picture, self.pictures, "picture")
        _add(self._skins, name, {"pictures": swaps})

    def animation(self, name, duration):
        return self._animations[_add(self._animations, name, Animation(self, duration))]

    def write(self, out):
        """Emits NAME.json, NAME.atlas and NAME.png."""
        animations = {name: animation.describe() for name, animation in self._animations.items()}
        tables = {"bones": self.bones, "slots": self.slots, "skins": self._skins, "animations": animations}
        lists = {kind: [{"name": name, **item} for name, item in table.items()] for kind, table in tables.items()}
        out.text(f"{self.name}.json", json.dumps(lists, separators=(",", ":")))

        corners, sheet_size = _pack({name: pixels for name, (_, pixels, _) in self.pictures.items()})
        lines, drawings = [], []
        for name, ((left, top, width, height), (across, down), drawing) in self.pictures.items():
            x, y = corners[name]
            lines.append(f"{name} {x} {y} {across} {down} {left:g} {-top - height:g} {width:g} {height:g}\n")
            view = dict(viewBox=f"{left:g} {top:g} {width:g} {height:g}", preserveAspectRatio="none")
            drawings.append(svg.element("svg", drawing, x=x, y=y, width=across, height=down, **view))
        out.text(f"{self.name}.atlas", "".join(lines))
        out.picture(f"{self.name}.png", svg.document(*sheet_size, drawings))


def _pack(sizes):
    """Lays rectangles on shelves, the tallest first. Returns their corners and the size of the sheet."""
    area = sum((width + _GAP) * (height + _GAP) for width, height in sizes.values())
    limit = max(math.sqrt(area) * 1.15, *(width + _GAP for width, _ in sizes.values()))
    corners, x, y, right, bottom = {}, 0, 0, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width > limit:
            x, y = 0, bottom + _GAP
        corners[name] = (x, y)
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + _GAP
    return corners, (right, bottom)
