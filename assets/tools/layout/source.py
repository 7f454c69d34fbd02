"""Reads a layout source into elements that remember where they were written."""

import difflib
from dataclasses import dataclass, field
from xml.parsers import expat

from tools.pipeline.errors import error_at


@dataclass
class Element:
    tag: str
    attributes: dict
    file: str
    line: int
    children: list = field(default_factory=list)
    used_by: "Element" = None  # the use of the component that this element came from

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    def error(self, message):
        """Points at the outermost use, which is the line that the layout's author wrote."""
        if self.used_by:
            return self.used_by.error(f"{message} (in {self.file}:{self.line})")
        return error_at(self.file, self.line, message)

    def require(self, name):
        if name not in self.attributes:
            raise self.error(f'<{self.tag}> needs "{name}"')
        return self.attributes[name]

    def unknown(self, what, name, known):
        likely = difflib.get_close_matches(name, list(known), 1)
        return self.error(f'unknown {what} "{name}"' + (f'; did you mean "{likely[0]}"?' if likely else ""))


def parse(text, file):
    parser = expat.ParserCreate()
    open_elements = [Element("", {}, file, 0)]

    def start(tag, attributes):
        element = Element(tag, attributes, file, parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def refuse_loose_text(characters):
        if characters.strip():
            raise error_at(file, parser.CurrentLineNumber, f'stray text "{characters.strip()}"')

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = refuse_loose_text
    try:
        parser.Parse(text, True)
    except expat.ExpatError as failure:
        raise error_at(file, failure.lineno, expat.ErrorString(failure.code)) from None
    return open_elements[0].children[0]
