"""What a generator's `build(out)` is handed."""

import json
import re

_SVG_ROOT = re.compile(r"<svg\b[^>]*>")
_ATTRIBUTE = re.compile(r"""([\w-]+)\s*=\s*["']([^"']*)["']""")


def _describe_picture(svg):
    root = _SVG_ROOT.search(svg)
    attributes = dict(_ATTRIBUTE.findall(root.group() if root else ""))
    try:
        size = [round(float(attributes[side])) for side in ("width", "height")]
    except (KeyError, ValueError):
        raise ValueError("the <svg> element needs a width and a height in pixels") from None
    return {"size": size, "insets": [float(inset) for inset in attributes.get("data-insets", "").split()]}


class Output:
    """Collects the files a job makes, and notes all it asks for so that it runs again when an answer changes.

    Paths of files made are relative to the resource folder; paths of files read are relative to assets/.
    """

    def __init__(self, facts, cache):
        self._facts = facts
        self._cache = cache
        self.products = {}
        self.questions = set()

    def picture(self, path, svg):
        """A PNG from SVG text."""
        self._add(path, svg.encode(), converter="png", picture=_describe_picture(svg))

    def sound(self, path, sound):
        """An MP3 from a `tools.sound.Sound`."""
        self._add(path, sound.wav(), converter="mp3")

    def text(self, path, text):
        self._add(path, text.encode())

    def data(self, path, data):
        self._add(path, data)

    def layout(self, path, text, name, shape, rectangles):
        """A compiled layout, with the rectangles that `widget_rect` answers from."""
        table = self._cache.add(json.dumps(rectangles).encode())
        self._add(path, text.encode(), layout={"name": f"{shape}/{name}", "rectangles": table})

    def read(self, path):
        """The text of a source, such as "config/tank.xml"."""
        return self.read_bytes(path).decode()

    def read_bytes(self, path):
        self._ask("file", str(path))
        return self.source_path(path).read_bytes()

    def source_path(self, path):
        """For messages: what a job makes must not depend on where the sources lie."""
        return self._facts.sources / path

    def picture_info(self, path):
        """{"size": [w, h], "insets": [left, top, right, bottom] or []} of a picture made under art/, or None."""
        return self._ask("picture", path)

    def widget_rect(self, layout, widget, shape):
        """(x, y, width, height) of a widget such as "pnl_btn/btn_back" in the root of its layout, y up.

        Not for generators under art/, which run before the layouts.
        """
        table = self._ask("layout", f"{shape}/{layout}")
        rectangle = table and self._cache.read_json(table).get(widget)
        if not rectangle:
            raise ValueError(f'there is no widget "{widget}" in the layout "{shape}/{layout}"')
        return tuple(rectangle)

    def _ask(self, kind, name):
        self.questions.add((kind, name))
        return self._facts.answer(kind, name)

    def _add(self, path, data, **details):
        if path in self.products:
            raise ValueError(f'"{path}" is made twice')
        if {"", ".", ".."} & set(path.split("/")):
            raise ValueError(f'"{path}" is not a plain path inside the resource folder')
        self.products[path] = {"source": self._cache.add(data), **details}
