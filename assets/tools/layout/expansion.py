"""Resolves includes, components, repeats, styles and conditions for one screen shape, leaving plain elements."""

import re
from dataclasses import replace

from tools.layout import schema, values

_FLOWS = ("row", "column", "grid")
_SHORTHANDS = {"size": ("w", "h"), "at": ("x", "y"), "inset": ("left", "top", "right", "bottom")}
_DEFINITIONS = ("include", "style", "component")
_FALSE = ("", "0", "false")
_MAX_DEPTH = 64


class Library:
    """The styles and components that a layout can use. `load` gives the root element of a file under layouts/."""

    def __init__(self, load):
        self.styles = {}
        self.components = {}
        self._load = load
        self._included = set()

    def include(self, file):
        if file not in self._included:
            self._included.add(file)
            self.take_definitions(self._load(file))

    def take_definitions(self, root):
        for element in root.children:
            if element.tag == "include":
                try:
                    self.include(element.require("file"))
                except FileNotFoundError:
                    raise element.error(f'there is no file "{element.get("file")}"') from None
            elif element.tag in _DEFINITIONS:
                table = self.styles if element.tag == "style" else self.components
                table[element.require("name")] = element
        root.children = [element for element in root.children if element.tag not in _DEFINITIONS]


def _overlay(base, layer):
    """`layer` over `base`. A layer that places an axis replaces the whole of the base's placing of it."""
    replaced = {name for axis in (schema.ACROSS, schema.DOWN) if layer.keys() & set(axis) for name in axis}
    return {**{name: value for name, value in base.items() if name not in replaced}, **layer}


class Expansion:
    def __init__(self, library, shape, screen):
        self._library = library
        self._shape = shape
        self._globals = {"W": str(screen[0]), "H": str(screen[1])}
        self._depth = 0

    def root(self, element):
        return self._expand(element, {}, None, {})[0]

    def _expand_all(self, elements, scope, use):
        return [result for element in elements for result in self._expand(element, scope, use, {})]

    def _expand(self, source, scope, use, handed_down):
        """The plain elements that `source` stands for. `use` is the use of the component being expanded, if any."""
        element = replace(source, used_by=use)
        self._depth += 1
        try:
            if self._depth > _MAX_DEPTH:
                raise source.error("a component uses itself")
            element.attributes = _overlay(self._own_attributes(element, scope), handed_down)
            if element.attributes.pop("if", "true") in _FALSE or element.attributes.pop("unless", "") not in _FALSE:
                return []
            if element.tag == "slot" and use:
                return use.children
            if element.tag == "repeat":
                return self._repeat(element, scope, use)
            element.children = self._expand_all(element.children, scope, use)
            return self._use(element) if element.tag in self._library.components else [self._plain(element)]
        except ValueError as failure:
            raise element.error(str(failure)) from None
        finally:
            self._depth -= 1

    def _own_attributes(self, element, scope):
        """With variables filled in, shorthands spelled out, and those meant for this shape laid over the others."""
        general, specific = {}, {}
        for name, value in element.attributes.items():
            shape, _, name = name.rpartition(".")
            if shape and shape not in schema.SHAPES:
                raise element.unknown("screen shape", shape, schema.SHAPES)
            if shape in ("", self._shape):
                layer = specific if shape else general
                value = self._substitute(value, {**self._globals, **scope})
                if name in _SHORTHANDS:
                    parts = _SHORTHANDS[name]
                    for part, word in zip(parts, values.spread(value, len(parts))):
                        layer.setdefault(part, word)
                else:
                    layer[name] = value
        return {**general, **specific}

    @staticmethod
    def _substitute(text, scope):
        def fill(match):
            if match[1] in scope:
                return scope[match[1]]
            return values.number(re.sub(r"[A-Za-z_]\w*", lambda name: scope.get(name[0], name[0]), match[1]))

        return re.sub(r"\{([^{}]+)\}", fill, text)

    def _repeat(self, element, scope, use):
        names = element.get("as", "item").split()
        if "each" in element.attributes:
            items = [item.strip().split(":", len(names) - 1) for item in element.get("each").split(",")]
        else:
            items = [[]] * round(values.length(element.require("count")))
        expanded = []
        for index, item in enumerate(items, round(values.length(element.get("from", "1")))):
            variables = {**scope, element.get("index", "i"): str(index), **dict(zip(names, item))}
            expanded += self._expand_all(element.children, variables, use)
        return expanded

    def _use(self, use):
        """Attributes that are no parameters go to the component's first element, as do children without a <slot>."""
        component = self._library.components[use.tag]
        if not component.children:
            raise component.error("the component is empty")
        defaults = {name: value for name, value in component.attributes.items() if name != "name"}
        scope = {name: use.get(name, default) for name, default in defaults.items()}
        handed_down = {name: value for name, value in use.attributes.items() if name not in scope}
        first, *others = component.children
        expanded = self._expand(first, scope, use, handed_down) + self._expand_all(others, scope, use)
        if expanded and not _has_slot(component):
            expanded[0].children = expanded[0].children + use.children
        return expanded

    def _plain(self, element):
        if element.tag in _FLOWS:
            element.attributes["flow"] = element.tag
            element.tag = "area"
        if element.tag == "area" and element.get("name"):
            element.tag = "panel"
        if element.tag not in schema.ELEMENTS:
            raise element.unknown("element", element.tag, [*schema.ELEMENTS, *_FLOWS, *self._library.components])
        default = self._style(element.tag, element, ()) if element.tag in self._library.styles else {}
        element.attributes = _overlay(default, self._styled(element.attributes, element, ()))
        known = schema.ELEMENTS[element.tag].keys() | schema.PLACING
        for name in sorted(element.attributes.keys() - known):
            raise element.unknown(f"<{element.tag}> attribute", name, known)
        return element

    def _styled(self, attributes, element, chain):
        merged = {}
        for name in attributes.pop("style", "").split():
            merged = _overlay(merged, self._style(name, element, chain))
        return _overlay(merged, attributes)

    def _style(self, name, element, chain):
        if name not in self._library.styles:
            raise element.unknown("style", name, self._library.styles)
        style = self._library.styles[name]
        if name in chain:
            raise style.error("the style uses itself")
        attributes = self._own_attributes(style, {})
        del attributes["name"]
        return self._styled(attributes, style, (*chain, name))


def _has_slot(element):
    return any(child.tag == "slot" or _has_slot(child) for child in element.children)
