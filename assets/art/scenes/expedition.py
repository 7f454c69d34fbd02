"""The stages of the expedition's ladder: the card of an enemy, its title ribbon and the frame of its portrait.

A beaten stage is drawn with the same pictures, darkened as a whole. So every tone is set well apart from the next,
and each picture carries a pale rim and a gloss under its outline: darkened, they still show the shape of the card,
its bevel and its shadow, and read as a stage put out rather than one that faded.
"""

from tools import svg
from tools.palette import ENEMY, INK, RAISED, TEXT, Colour, mix

_RIM_OPACITY = 0.45
_SHADOW_DROP = 10
_SHADOW_BLUR = 4

# The card's face is lit from above: its upper band is a tone lighter than the rest, and it stands on a dark lip.
_CARD = Colour(RAISED, mix(RAISED, RAISED.light, 0.7), RAISED.dark)


def card():
    width, height, radius, lip = 112, 128, 24, 12
    body = svg.rect(4, 2, width - 8, height - 16, _CARD.dark, radius)
    face = svg.rect(6, 4, width - 12, height - 20 - lip, _CARD, radius - 2, 0)
    band = svg.clipped(svg.box_data(6, 4, width - 12, height - 20 - lip, radius - 2),
                       svg.rect(0, 0, width, 30, _CARD.light, 0, 0))
    rim = svg.rect(11, 9, width - 22, height - 30 - lip, "none", radius - 7, 0, stroke=TEXT, stroke_width=2,
                   opacity=_RIM_OPACITY)
    gloss = svg.gloss(radius, 10, width - 2 * radius, 8, _CARD)
    shadow = svg.shadow(body, y=_SHADOW_DROP, blur=_SHADOW_BLUR, opacity=0.45)
    return svg.document(width, height, shadow, body, face, band, rim, gloss, insets=(36, 40, 36, 48))


def ribbon(colour=ENEMY):
    tail = svg.path("M60 28H6L22 60L6 92H60Z", colour.dark) + svg.path("M60 28H6L12 40H60Z", colour, 0, opacity=0.6)
    tails = tail + svg.group(tail, x=200, scale=(-1, 1))
    slab = svg.slab(40, 4, 120, 80, colour, 14, 10)
    rim = svg.rect(47, 10, 106, 56, "none", 9, 0, stroke=TEXT, stroke_width=2, opacity=_RIM_OPACITY)
    shadow = svg.shadow(tails, svg.rect(40, 4, 120, 80, INK, 14, 0), y=6, blur=3, opacity=0.4)
    return svg.document(200, 100, shadow, tails, slab, rim, insets=(70, 28, 70, 30))


def portrait(colour=ENEMY):
    """The frame of the enemy's head: a bevelled ring round a sunken well."""
    size = 96
    ring = svg.rect(4, 2, size - 8, size - 8, colour.dark, 24)
    ring += svg.rect(6, 4, size - 12, size - 18, colour, 22, 0)
    ring += svg.gloss(22, 8, size - 44, 6, colour)
    well = svg.rect(14, 14, size - 28, size - 30, RAISED.dark, 14, 0)
    well += svg.rect(14, 22, size - 28, size - 38, RAISED, 12, 0)
    rim = svg.rect(14, 14, size - 28, size - 30, "none", 14, 0, stroke=TEXT, stroke_width=2, opacity=_RIM_OPACITY)
    shadow = svg.shadow(svg.rect(4, 2, size - 8, size - 8, INK, 24, 0), y=6, blur=3, opacity=0.4)
    return svg.document(size, size, shadow, ring, well, rim, insets=34)


def build(out):
    out.picture("ui/expedition/stage.png", card())
    out.picture("ui/expedition/ribbon.png", ribbon())
    out.picture("ui/expedition/portrait.png", portrait())
