"""Compiles layouts/NAME.xml (docs/layouts.md) into NAME.csb (docs/compiled-layouts.md) for each screen shape."""

from xml.sax.saxutils import quoteattr

from tools.layout import schema, source, values
from tools.layout.expansion import Expansion, Library
from tools.layout.placing import Placer, Span

KIT = "shared/kit.xml"
OFF_SCREEN_X = -10000


def build(out, name):
    def load(file):
        return source.parse(out.read(f"layouts/{file}"), out.source_path(f"layouts/{file}"))

    root = load(f"{name}.xml")
    if root.tag != "layout":
        raise root.error("a layout begins with <layout>; libraries belong in shared/")
    at_root = root.attributes.pop("at-root", "false") == "true"
    library = Library(load)
    library.include(KIT)
    library.take_definitions(root)

    for shape, screen in schema.SHAPES.items():
        writer = _Writer(out)
        element = Expansion(library, shape, screen).root(root)
        (box,) = Placer(writer.picture_of).place(element, [Span(0, size) for size in screen], {})
        path = f"{name}.csb" if at_root else f"{shape}/{name}.csb"
        out.layout(path, writer.root(box), name, shape, writer.rectangles)
        if at_root:
            break


class _Writer:
    def __init__(self, out):
        self._out = out
        self.rectangles = {}

    def picture_of(self, element, attribute="picture"):
        path = element.get(attribute)
        picture = path and self._out.picture_info(path)
        if path and not picture:
            raise element.error(f'there is no picture "{path}"')
        return picture

    def root(self, box):
        box.spans = [Span(0, span.size) for span in box.spans]
        return self._node(box, box.spans[1].size, (0, 0), "", 0)

    def _node(self, box, parent_height, parent_corner, path, depth):
        element = box.element
        across, down = box.spans
        left = OFF_SCREEN_X if element.get("template") == "true" else across.start
        bottom = parent_height - down.end
        corner = (parent_corner[0] + left, parent_corner[1] + bottom)
        self.rectangles.setdefault(path, [*corner, across.size, down.size])

        attributes = self._attributes(element)
        anchor_x, anchor_y = map(float, attributes["anchor"].split())
        geometry = {"x": left + anchor_x * across.size, "y": bottom + anchor_y * down.size}
        for side, given, span in (("width", "w", across), ("height", "h", down)):
            if element.get(given) != "auto" and span.size:
                geometry[side] = span.size
        attributes.update({name: values.written(value) for name, value in geometry.items()})

        _refuse_repeated_names(box)
        children = "".join(
            self._node(child, down.size, corner, f"{path}/{child.element.get('name', '')}".removeprefix("/"), depth + 1)
            for child in box.children
        )
        indent = " " * depth
        start = f"{indent}<{element.tag}" + "".join(f" {name}={quoteattr(text)}" for name, text in attributes.items())
        return f"{start}>\n{children}{indent}</{element.tag}>\n" if children else f"{start}/>\n"

    def _attributes(self, element):
        readers = schema.ELEMENTS[element.tag]
        attributes = {**self._picture_defaults(element), **_placing_defaults(element)}
        for name, text in element.attributes.items():
            if name in readers and text != "":
                try:
                    attributes[name] = readers[name](text)
                except ValueError as failure:
                    raise element.error(f"{name}: {failure}") from None
        if attributes.get("fit") == "cover":
            attributes["fit"] = "stretch"
        return attributes

    def _picture_defaults(self, element):
        """What follows from the picture: its slicing, how it fits, and its other states."""
        picture, *_ = [self.picture_of(element, attribute) for attribute in schema.PICTURE_ATTRIBUTES]
        readers = schema.ELEMENTS[element.tag]
        defaults = {}
        if picture and picture["insets"] and "slice" in readers:
            defaults["slice"] = " ".join(map(values.written, picture["insets"]))
        elif "fit" in readers and not element.get("slice"):
            defaults["fit"] = "contain"
        if picture and element.tag == "button":
            for state in ("pressed", "disabled"):
                variant = element.get("picture").replace(".png", f"_{state}.png")
                if self._out.picture_info(variant):
                    defaults[state] = variant
        return defaults


def _placing_defaults(element):
    """The anchor; and a text that hangs on one edge lines its words up with that edge."""
    if element.tag != "text":
        return {"anchor": "0 0" if element.tag in schema.CORNER_ANCHORED else "0.5 0.5"}
    hangs_left = bool(element.get("left") or element.get("after"))
    hangs_right = bool(element.get("right") or element.get("before"))
    align = element.get("align") or ("left" if hangs_left else "right" if hangs_right else "centre")
    anchor_y = 1 if element.get("h") == "auto" else 0.5
    return {"align": align, "anchor": f"{dict(left=0, right=1).get(align, 0.5)} {anchor_y}"}


def _refuse_repeated_names(box):
    seen = set()
    for child in box.children:
        name = child.element.get("name")
        if name and name in seen and box.element.tag != "list":
            raise child.element.error(f'an earlier sibling is also named "{name}"')
        seen.add(name)
