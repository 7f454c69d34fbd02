"""Gives every element its rectangle. Here, as in the sources, y points down; pairs are (across, down)."""

import math
from dataclasses import dataclass
from typing import NamedTuple

from tools.layout import schema, values

LINE_HEIGHT = 1.3
_TOLERANCE = 0.5


class Span(NamedTuple):
    start: float
    size: float

    @property
    def end(self):
        return self.start + self.size


class Axis(NamedTuple):
    """The attribute names of one direction."""

    near: str
    far: str
    centre: str
    before: str
    after: str
    size: str


AXES = (Axis(*schema.ACROSS, "w"), Axis(*schema.DOWN, "h"))


@dataclass
class Box:
    """An element that becomes a node, with its two spans in its parent's rectangle."""

    element: object
    spans: tuple
    children: list


class Placer:
    def __init__(self, picture_of):
        """`picture_of(element)` gives the size and insets of an element's picture, or None."""
        self._picture_of = picture_of

    def place(self, element, room, siblings):
        """The boxes that `element` becomes inside `room`: its own, or for an area those of its children."""
        return self._boxes(element, self._spans(element, room, siblings), siblings)

    def _boxes(self, element, spans, siblings):
        if element.tag == "area":
            return self._children(element, spans, siblings)
        siblings[element.get("name")] = spans
        return [Box(element, spans, self._children(element, [Span(0, span.size) for span in spans], {}))]

    def _children(self, parent, room, siblings):
        flow = _flow_of(parent)
        if parent.tag != "button":
            padding = _lengths(parent, "padding", 4)
            room = [Span(room[i].start + padding[i], room[i].size - padding[i] - padding[i + 2]) for i in (0, 1)]
        flowing = [child for child in parent.children if flow and child.get("template") != "true"]
        cells = iter(self._cells(parent, flow, flowing, room) if flowing else ())
        boxes = []
        for child in parent.children:
            if flow and child.get("template") != "true":
                cell, fixed = next(cells)
                boxes += self._boxes(child, self._spans(child, cell, siblings, fixed), siblings)
            else:
                boxes += self.place(child, room, siblings)
        return boxes

    def _cells(self, parent, flow, children, room):
        """For each child its room, and the axis along which it must fill that room."""
        gaps = _lengths(parent, "gap", 2)
        if flow == "grid":
            columns = max(1, round(_length(parent, "columns", 0, parent.require("columns"))))
            counts = (columns, math.ceil(len(children) / columns))
            across, down = (_line(parent, [None] * counts[i], room[i], gaps[i]) for i in (0, 1))
            return [((across[i % columns], down[i // columns]), None) for i in range(len(children))]
        main = 0 if flow == "row" else 1
        sizes = [self._sizes(child, room)[main] for child in children]
        line = _line(parent, sizes, room[main], gaps[main])
        return [((span, room[1]) if main == 0 else (room[0], span), main) for span in line]

    def _spans(self, element, room, siblings, fixed=None):
        sizes = self._sizes(element, room)
        spans = [room[i] if i == fixed else _span(element, AXES[i], sizes[i], room[i], siblings) for i in (0, 1)]
        if any(span.size < 0 for span in spans):
            raise element.error(f"no room is left for this: it would be {spans[0].size:g} by {spans[1].size:g}")
        if element.get("fit") == "cover" and (picture := self._picture_of(element)):
            scale = max(room[i].size / picture["size"][i] for i in (0, 1))
            spans = [_centred(room[i], picture["size"][i] * scale) for i in (0, 1)]
        return tuple(spans)

    def _sizes(self, element, room):
        """Width and height, as given or as natural; None for one that takes what room there is."""
        given = [element.get(axis.size) for axis in AXES]
        sizes = [
            None if text in (None, "*", "auto") else _length(element, axis.size, span.size)
            for text, axis, span in zip(given, AXES, room)
        ]
        natural = self._natural_sizes(element, sizes)
        return [natural[i] if given[i] in (None, "auto") else sizes[i] for i in (0, 1)]

    def _natural_sizes(self, element, sizes):
        if element.tag in schema.POINTS:
            return [0, 0]
        if element.tag == "text":
            one_line = round(_length(element, "font-size", 0, "28") * LINE_HEIGHT)
            fills_down = element.get("wrap") == "true" and element.get("h") != "auto"
            return [0 if element.get("w") == "auto" else None, None if fills_down else one_line]
        picture = self._picture_of(element)
        if not picture or picture["insets"] or element.tag == "panel":
            return [None, None]
        width, height = picture["size"]
        scale = sizes[0] / width if sizes[0] else sizes[1] / height if sizes[1] else 1
        return [width * scale, height * scale]


def _read(element, reader):
    try:
        return reader()
    except ValueError as failure:
        raise element.error(str(failure)) from None


def _length(element, name, whole, default=None):
    text = element.get(name, default)
    return None if text is None else _read(element, lambda: values.length(text, whole))


def _lengths(element, name, count):
    return _read(element, lambda: [values.length(word) for word in values.spread(element.get(name, "0"), count)])


def _flow_of(element):
    if element.tag == "list":
        return "row" if element.get("direction") == "horizontal" else "column"
    return element.get("flow") and _read(element, lambda: values.one_of("row", "column", "grid")(element.get("flow")))


def _centred(room, size):
    return Span(room.start + (room.size - size) / 2, size)


def _line(parent, sizes, room, gap):
    """Spans one after the other; those without a size share what the others leave."""
    spare = room.size - sum(size or 0 for size in sizes) - gap * (len(sizes) - 1)
    if spare < -_TOLERANCE and parent.tag != "list":
        raise parent.error(f"the children need {room.size - spare:g} units, and there are {room.size:g}")
    default = "start" if parent.tag == "list" else "centre"
    justify = _read(parent, lambda: values.one_of("start", "centre", "end", "spread")(parent.get("justify", default)))
    position = room.start
    if None in sizes:
        sizes = [max(spare, 0) / sizes.count(None) if size is None else size for size in sizes]
    elif justify == "spread" and len(sizes) > 1:
        gap += spare / (len(sizes) - 1)
    else:
        position += {"start": 0, "end": spare}.get(justify, spare / 2)
    spans = []
    for size in sizes:
        spans.append(Span(position, size))
        position += size + gap
    return spans


def _beside(element, name, siblings, axis):
    """The span of the earlier sibling and the gap that an attribute such as below="txt_title 16" names."""
    sibling, _, gap = element.get(name).partition(" ")
    if sibling not in siblings:
        raise element.unknown("earlier sibling", sibling, filter(None, siblings))
    return siblings[sibling][AXES.index(axis)], _read(element, lambda: values.length(gap or "0"))


def _span(element, axis, size, room, siblings):
    near, far, centre = (_length(element, name, room.size) for name in (axis.near, axis.far, axis.centre))
    if element.get(axis.after):
        other, gap = _beside(element, axis.after, siblings, axis)
        near = other.end + gap - room.start
    if element.get(axis.before):
        other, gap = _beside(element, axis.before, siblings, axis)
        far = room.end - other.start + gap

    if centre is not None:
        if near is not None or far is not None:
            raise element.error(f'"{axis.centre}" places the centre, and cannot go with an edge of the same direction')
        size = 2 * max(min(centre, room.size - centre), 0) if size is None else size
        return Span(room.start + centre - size / 2, size)
    if size is None or (near is not None and far is not None):
        return Span(room.start + (near or 0), room.size - (near or 0) - (far or 0))
    if near is not None:
        return Span(room.start + near, size)
    return _centred(room, size) if far is None else Span(room.end - far - size, size)
