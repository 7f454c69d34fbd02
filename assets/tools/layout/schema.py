"""Which attributes each element takes, and how those that reach the compiled file are read."""

from tools.layout.values import colour, flag, insets, number, one_of, pair, sides, whole_number

SHAPES = {"normal": (1920, 1080), "iphonex": (2436, 1125), "ipad": (2048, 1536), "android": (2250, 1125)}

ACROSS = ("left", "right", "x", "before", "after")
DOWN = ("top", "bottom", "y", "above", "below")
# Used up by placing, and never written.
PLACING = {*ACROSS, *DOWN, "w", "h", "template", "flow", "gap", "padding", "justify", "columns"}

_NODE = {
    "name": str,
    "tag": whole_number,
    "anchor": pair,
    "scale": pair,
    "rotation": number,
    "opacity": whole_number,
    "tint": colour,
    "visible": flag,
    "z": whole_number,
    "clip": flag,
    "motion": one_of("spin", "pulse", "bob"),
    "period": number,
}
_WIDGET = {**_NODE, "enabled": flag, "touch": flag}
_PICTURE = {"picture": str, "slice": insets}
_FIT = {"fit": one_of("stretch", "contain", "natural", "cover")}
_LETTERING = {
    "text": lambda text: text.replace("\\n", "\n"),
    "font": str,
    "font-size": number,
    "color": colour,
    "outline": number,
    "outline-color": colour,
    "align": one_of("left", "centre", "right"),
    "valign": one_of("top", "centre", "bottom"),
    "wrap": flag,
}
_LIST = {
    "direction": one_of("vertical", "horizontal"),
    "gap": number,
    "padding": sides,
    "align": one_of("start", "centre", "end"),
}

ELEMENTS = {
    "layout": _NODE,
    "area": {},
    "node": _NODE,
    "panel": {**_WIDGET, **_PICTURE, "fill": colour},
    "image": {**_WIDGET, **_PICTURE, **_FIT},
    "text": {**_WIDGET, **_LETTERING},
    "button": {**_WIDGET, **_PICTURE, **_FIT, **_LETTERING, "pressed": str, "disabled": str, "padding": sides},
    "bar": {**_WIDGET, **_PICTURE, "percent": number},
    "list": {**_WIDGET, **_LIST},
    "field": {**_WIDGET, **_LETTERING, "placeholder": str, "max-length": whole_number, "numeric": flag},
    "sprite": {**_NODE, "picture": str},
    "skeleton": {**_NODE, "file": str, "animation": str, "skin": str},
    "particles": {**_NODE, "file": str},
}
# Elements that are a point unless they are given a size.
POINTS = ("node", "skeleton", "particles")
# Elements whose anchor is their bottom left corner; that of all others is their centre.
CORNER_ANCHORED = ("layout", "node", "panel", "list")
PICTURE_ATTRIBUTES = ("picture", "pressed", "disabled")
