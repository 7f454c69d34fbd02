"""What is drawn over every tank: its bars and its level board, in its side's colour."""

from tools import svg
from tools.palette import ACTION, ALLY, ENEMY, GOOD, INK, PANEL

BAR_WIDTH = 132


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


def build(out):
    for side, bar_name, colour in [("me", "me", GOOD), ("teammate", "teamate", ALLY), ("enemy", "enemy", ENEMY)]:
        out.picture(f"ui/war/img_hp_{bar_name}.png", bar(12, colour))
        out.picture(f"ui/war/img_level_board_{side}.png", level_board(colour))
    out.picture("ui/war/energy.png", bar(6, ACTION))
    out.picture("ui/war/img_bars_track.png", track())
    # The server's debugging marker, which the game enlarges.
    out.picture("trace.png", svg.document(2, 2, svg.rect(0, 0, 2, 2, ENEMY, outline=0)))
