"""The stick, what surrounds the icon of a skill button, and the indicators shown while a skill is aimed."""

from art.kit import icons
from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, INK, PANEL, RAISED, SILVER, TEXT, WHITE

ICON_RADIUS = 70
RING_RADIUS = 76
# The ranges that the game scales these pictures from.
CAST_RANGE = 500
SKILL_RANGE = 100
ARROW_LENGTH = 600


def square(side, *children):
    return svg.document(side, side, *children, centred=True)


def hoop(radius, colour, width, **attributes):
    return svg.line(svg.circle_data(0, 0, radius), colour, width, **attributes)


def around(shape, count):
    return "".join(svg.group(shape, rotate=step * 360 / count) for step in range(count))


def pad(radius):
    """The dim disc that a thumb moves on."""
    pointer = svg.line(f"M-13 {32 - radius}L0 {20 - radius}L13 {32 - radius}", TEXT, 6, opacity=0.6)
    floor = svg.circle(0, 0, radius - 3, INK, 0, opacity=0.26)
    return square(2 * radius, floor, hoop(radius - 3, TEXT, 5, opacity=0.7), around(pointer, 4))


def knob(radius, colour, hollow):
    body = svg.disc(0, 0, radius, colour) + svg.circle(0, -radius * 0.07, radius * 0.5, hollow, 0)
    return square(2 * radius + 20, svg.with_shadow(body))


def zone(radius, colour, edge, opacity):
    """A range on the ground: nearly clear in the middle, stronger towards its rim."""
    definition, fill = svg.gradient((0.6, colour, opacity * 0.25), (1, colour, opacity), radial=True)
    reach = radius - edge
    rim = hoop(reach, colour.dark, edge * 1.8, opacity=0.7) + hoop(reach, colour.light, edge)
    return definition + svg.circle(0, 0, reach, fill, 0) + rim


def area():
    tick = svg.line(f"M0 {-SKILL_RANGE + 6}v16", WHITE, 3) + svg.line("M0 -5v-9", WHITE, 3)
    return square(2 * SKILL_RANGE, zone(SKILL_RANGE, ALLY, 3, 0.7), around(tick, 4))


def arrow():
    tip, neck = ARROW_LENGTH - 4, ARROW_LENGTH - 96
    definition, fill = svg.gradient((0, ALLY, 0.1), (1, ALLY, 0.85), x2=1, y2=0)
    outline = [(60, 44), (neck, 36), (neck, 6), (tip, 70), (neck, 134), (neck, 104), (60, 96)]
    chevrons = [svg.line(f"M{x} 52l20 18l-20 18", WHITE, 7, opacity=x / ARROW_LENGTH) for x in range(180, neck, 75)]
    shaft = svg.polygon(outline, "none", 8, stroke=ALLY.dark, opacity=0.7) + svg.polygon(outline, fill, stroke=ALLY.light)
    return svg.document(ARROW_LENGTH, 140, definition, shaft, chevrons)


def cancel(colour, radius):
    sign = svg.group(icons.close(), y=-18, scale=0.7) + svg.text(0, 36, "Cancel", 26)
    return square(170, svg.with_shadow(svg.disc(0, 0, radius, colour), y=4), sign)


def build(out):
    stud = svg.circle(0, -RING_RADIUS, 3, INK, 0)
    pictures = {
        "ui/war/joyback": pad(150),
        "ui/war/joyc": knob(62, SILVER, SILVER.dark),
        "texture/skill/background": square(
            184, svg.with_shadow(svg.circle(0, 0, RING_RADIUS + 7, INK, 0)), hoop(RING_RADIUS, PANEL.light, 7)
        ),
        "texture/skill/energy_ring": square(164, hoop(RING_RADIUS, ACTION, 7)),
        "texture/skill/energy_full": square(
            184, hoop(RING_RADIUS + 8, ACTION.light, 12, opacity=0.45), hoop(RING_RADIUS, WHITE, 7, opacity=0.85)
        ),
        "texture/skill/skill_cover": square(2 * ICON_RADIUS, svg.circle(0, 0, ICON_RADIUS, INK, 0, opacity=0.7)),
        "texture/skill/decoration": square(164, around(stud, 4)),
        "texture/cast_range": square(2 * CAST_RANGE, zone(CAST_RANGE, ALLY, 4, 0.25)),
        "texture/skill_range": area(),
        "texture/skill_arrow": arrow(),
        "texture/touch_range": pad(150),
        "texture/touch_dot": knob(36, ALLY, ALLY.dark),
        "texture/cancel_normal": cancel(RAISED, 72),
        "texture/cancel_selected": cancel(ENEMY, 78),
    }
    for path, picture in pictures.items():
        out.picture(f"{path}.png", picture)
