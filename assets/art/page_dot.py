"""The dots under pages. The game disables the one of the page that shows."""

from tools import svg
from tools.palette import ACTION, DISABLED


def build(out):
    for name, radius, colour in (("page_dot", 13, DISABLED), ("page_dot_disabled", 19, ACTION)):
        out.picture(f"ui/kit/{name}.png", svg.document(88, 88, svg.disc(0, 0, radius, colour), centred=True))
