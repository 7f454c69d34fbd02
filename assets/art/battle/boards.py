"""What is drawn around every tank: its bars, its level board and the ring on the ground, in its side's colour."""

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, INK, PANEL

BAR_WIDTH = 132
RING_RADIUS = 80


def bar(height, colour):
    body = svg.rect(0, 0, BAR_WIDTH, height, colour, height / 2, 0)
    return svg.document(BAR_WIDTH, height, body, svg.gloss(4, 1, BAR_WIDTH - 8, height / 3, colour))


def track():
    plate = svg.rect(0, 0, BAR_WIDTH + 12, 28, INK, 11, 0)
    wells = svg.rect(8, 4, BAR_WIDTH, 12, PANEL.light, 6, 0) + svg.rect(8, 19, BAR_WIDTH, 6, PANEL, 3, 0)
    return svg.document(BAR_WIDTH + 12, 28, plate, wells)


def level_board(colour):
    face = svg.circle(0, 0, 21, colour.dark) + svg.circle(0, 0, 17.5, "none", 3, stroke=colour)
    return svg.document(48, 48, face, centred=True)


def ring(colour, pointed):
    """An enemy's ring has points, so that it differs by more than its colour."""
    spikes = [
        svg.group(svg.polygon([(-11, -RING_RADIUS), (0, -RING_RADIUS - 13), (11, -RING_RADIUS)], colour, 2), rotate=turn)
        for turn in range(45, 360, 90)
        if pointed
    ]
    floor = svg.circle(0, 0, RING_RADIUS, colour, 0, opacity=0.2)
    edge = svg.line(svg.circle_data(0, 0, RING_RADIUS), INK, 10, opacity=0.45)
    band = svg.line(svg.circle_data(0, 0, RING_RADIUS), colour, 6)
    return svg.document(172, 172, floor, edge, spikes, band, centred=True)


def build(out):
    for side, bar_name, colour in [("me", "me", GOOD), ("teammate", "teamate", ALLY), ("enemy", "enemy", ENEMY)]:
        out.picture(f"ui/war/img_hp_{bar_name}.png", bar(12, colour))
        out.picture(f"ui/war/img_level_board_{side}.png", level_board(colour))
        out.picture(f"ui/war/ring_{side}.png", ring(colour, pointed=side == "enemy"))
    out.picture("ui/war/energy.png", bar(6, ACTION))
    out.picture("ui/war/img_bars_track.png", track())
    # The server's debugging marker, which the game enlarges.
    out.picture("trace.png", svg.document(2, 2, svg.rect(0, 0, 2, 2, ENEMY, outline=0)))
