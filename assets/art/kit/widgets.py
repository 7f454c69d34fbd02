"""The pictures under "ui/kit/" that every screen is made of. The functions serve for pictures with other names."""

from tools import svg
from tools.palette import ACTION, ALLY, DISABLED, ENEMY, GOOD, INK, NIGHT, PANEL, RAISED, RARE, Colour, mix

COLOURS = {"action": ACTION, "ally": ALLY, "enemy": ENEMY, "good": GOOD, "rare": RARE, "plain": RAISED}
POPUP_HEADER = 104
_LIP = 10
_PRESS = 6


def _pressed(colour):
    return Colour(mix(colour, colour.dark, 0.35), colour, colour.dark)


def button(colour, pressed=False, width=72, height=72):
    """A nine-slice, unless it is given the size at which it is used."""
    drop = _PRESS if pressed else 0
    slab = svg.slab(2, 2 + drop, width - 4, height - 4 - drop, _pressed(colour) if pressed else colour, lip=_LIP - drop)
    return svg.document(width, height, slab, insets=(26, 30, 26, 32))


def round_button(colour, pressed=False, face="", size=112):
    """`face` is drawn about the origin, as icons are."""
    radius = size / 2 - 6
    body = svg.disc(0, 0, radius, _pressed(colour) if pressed else colour) + svg.group(face, y=-radius * 0.06)
    shadow = svg.circle(0, 3, radius + 2, INK, 0, opacity=svg.SHADOW_OPACITY)
    return svg.document(size, size, shadow, svg.group(body, y=2 if pressed else -2), centred=True)


def panel(fill=PANEL, rim=RAISED.light, opacity=1):
    shadow = svg.rect(2, 10, 76, 70, INK, 22, 0, opacity=0.35) if opacity == 1 else ""
    body = svg.rect(2, 2, 76, 72, fill, 22, fill_opacity=opacity)
    inner_rim = svg.rect(7, 7, 66, 62, "none", 17, 0, stroke=rim, stroke_width=2, opacity=0.6)
    return svg.document(80, 80, shadow, body, inner_rim, insets=(28, 28, 28, 32))


def popup(colour=RAISED):
    """A panel with a band across its top for the title."""
    edge = "M3 33Q3 3 33 3H95Q125 3 125 33V151Q125 181 95 181H33Q3 181 3 151Z"
    inside = svg.clipped(
        edge,
        svg.rect(0, 0, 128, 192, PANEL, 0, 0),
        svg.rect(0, 170, 128, 20, PANEL.dark, 0, 0),
        svg.rect(0, 0, 128, POPUP_HEADER + 8, INK, 0, 0, opacity=0.3),
        svg.rect(-8, -8, 144, POPUP_HEADER + 6, colour.dark),
        svg.rect(0, 0, 128, POPUP_HEADER - 12, colour, 0, 0),
        svg.gloss(24, 12, 80, 10, colour),
    )
    shadow = svg.group(svg.path(edge, INK, 0), y=10, opacity=0.35)
    return svg.document(128, 192, shadow, inside, svg.path(edge, "none", 6), insets=(40, POPUP_HEADER + 12, 40, 48))


def plate(fill, radius=14, **attributes):
    """A flat rounded rectangle."""
    size = 2 * radius + 16
    shape = svg.rect(2, 2, size - 4, size - 4, fill, radius, 0, **attributes)
    return svg.document(size, size, shape, insets=radius + 4)


def bar(colour):
    body = svg.rect(0, 0, 48, 24, colour.dark, 10, 0) + svg.rect(0, 0, 48, 19, colour, 9.5, 0)
    return svg.document(48, 24, body, svg.gloss(7, 3, 34, 5, colour), insets=(11, 10, 11, 10))


def tab(colour, selected):
    body = svg.rect(2, 2, 68, 68, colour.dark if selected else PANEL.dark, 18)
    face = svg.rect(4, 4, 64, 58, colour if selected else PANEL, 16, 0)
    return svg.document(72, 72, body, face, svg.gloss(16, 9, 40, 8, colour) if selected else "", insets=26)


def slot(colour):
    """The frame of an item or a portrait."""
    frame = svg.rect(2, 2, 76, 76, colour, 20) + svg.rect(10, 10, 60, 60, RAISED.dark, 13, 0)
    return svg.document(80, 80, frame, svg.rect(10, 16, 60, 54, RAISED, 13, 0), insets=30)


def ribbon(colour):
    tail = svg.path("M60 26H4L22 59L4 92H60Z", colour.dark)
    tails = tail + svg.group(tail, x=200, scale=(-1, 1))
    return svg.document(200, 96, tails, svg.slab(40, 2, 120, 78, colour, 12, 8), insets=(68, 26, 68, 26))


def strip(edge_y):
    """A band across the screen, with a line along the edge that faces the middle."""
    band = svg.rect(0, 0, 32, 32, PANEL.dark, 0, 0) + svg.rect(0, edge_y, 32, 4, INK, 0, 0)
    return svg.document(32, 32, band, insets=8)


def backdrop(centre=NIGHT.light, rim=NIGHT):
    """Opaque, and half the size at which it is shown: it is soft all over, and costs a quarter of the memory."""
    definition, sky = svg.gradient((0, centre), (1, rim), radial=True, r=0.7)
    rays = svg.rays(480, 260, 800, "#fff", opacity=0.04)
    return svg.document(960, 540, definition, svg.rect(0, 0, 960, 540, sky, 0, 0), rays)


def pedestal():
    base = svg.ellipse(0, 11, 400, 96, PANEL.dark) + svg.ellipse(0, -11, 400, 96, RAISED)
    ring = svg.ellipse(0, -11, 340, 72, "none", 0, stroke=ALLY, stroke_width=5, opacity=0.7)
    return svg.document(808, 222, base, ring, centred=True)


def sunburst():
    definition, fade = svg.gradient((0, "#fff", 0.7), (1, "#fff", 0), radial=True)
    return svg.document(256, 256, definition, svg.rays(0, 0, 128, fade, 12), centred=True)


def _pictures():
    yield from {
        "panel": panel(),
        "panel_raised": panel(RAISED),
        "panel_glass": panel(opacity=0.85),
        "popup": popup(),
        "well": plate(NIGHT, 18),
        "pill": plate(INK, 26, opacity=0.7),
        "plate": plate("#fff"),
        "row": plate(RAISED),
        "row_selected": plate(ALLY.dark),
        "highlight": svg.document(64, 64, svg.rect(4, 4, 56, 56, "none", 20, 8, stroke=ACTION), insets=28),
        "field": plate(INK, 16, stroke=RAISED.light, stroke_width=3),
        "track": svg.document(48, 32, svg.rect(0, 0, 48, 32, INK, 14, 0), insets=14),
        "tab": tab(ALLY, False),
        "tab_selected": tab(ALLY, True),
        "tab_disabled": tab(ALLY, True),
        "strip_top": strip(28),
        "strip_bottom": strip(0),
        "dot": svg.document(36, 36, svg.circle(18, 18, 15, ENEMY), svg.circle(13, 13, 4, ENEMY.light, 0)),
        "backdrop": backdrop(),
        "pedestal": pedestal(),
        "sunburst": sunburst(),
        "glow": svg.document(128, 128, svg.glow(64, 64, 64, "#fff")),
    }.items()
    for name, colour in COLOURS.items():
        for kind, draw in (("button", button), ("round", round_button)):
            yield f"{kind}_{name}", draw(colour)
            yield f"{kind}_{name}_pressed", draw(colour, pressed=True)
            yield f"{kind}_{name}_disabled", draw(DISABLED)
        yield f"bar_{name}", bar(colour)
        yield f"slot_{name}", slot(Colour(colour.light) if colour is RAISED else colour)
        yield f"ribbon_{name}", ribbon(colour)


def build(out):
    for name, picture in _pictures():
        out.picture(f"ui/kit/{name}.png", picture)
