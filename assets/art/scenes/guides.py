"""The pages of the mode guides: a scene, its caption above and the desktop's keys below."""

from art.kit import icons
from art.scenes.stagecraft import blast, framed, ground, scenery, shell, tank
from maps.themes import DESERT, GRASSLAND, SNOW, VOLCANO
from tools import svg
from tools.palette import ACTION, ALLY, DISABLED, ENEMY, GOOD, INK, NIGHT, PANEL, RARE, TEXT, WHITE

WIDTH, HEIGHT = 1200, 600
_TILE = 75
_CAPTION_HEIGHT = 80
_KEYS_HEIGHT = 84


def _key(x, letters, width=48):
    return svg.slab(x, -25, width, 52, TEXT, 10, 8, 3) + svg.text(x + width / 2, -1, letters, 28, INK, outline=0)


def _mouse(x):
    button = svg.path("M0-25V-2H-18V-8Q-18-25 0-25Z", ACTION, 3)
    return svg.group(svg.rect(-18, -25, 36, 52, TEXT, 17, 3), button, svg.line("M0-2H18", INK, 3), x=x)


def _controls():
    drive = (_key(48 + 54 * index, letter) for index, letter in enumerate("ESDF"))
    labels = ((276, "Drive"), (474, "Fire"), (722, "Aim"), (896, "Click or drag skills"))
    words = (svg.text(x, 0, label, 28, anchor="start") for x, label in labels)
    band = svg.rect(-8, -_KEYS_HEIGHT / 2, WIDTH + 16, _KEYS_HEIGHT + 8, PANEL)
    others = _key(412, "J") + _key(588, "Space", 120) + _mouse(862)
    return svg.group(band, drive, others, words, y=HEIGHT - _KEYS_HEIGHT / 2)


def _page(caption, *scene):
    band = svg.rect(-8, -8, WIDTH + 16, _CAPTION_HEIGHT + 8, PANEL)
    words = svg.text(WIDTH / 2, _CAPTION_HEIGHT / 2, caption, 40, ACTION)
    return framed(WIDTH, HEIGHT, 24, *scene, band, words, _controls())


def _field(theme, *rows):
    """The plan starts under the caption."""
    return ground(theme, WIDTH, HEIGHT, _TILE) + scenery(theme, _TILE, "", *rows)


def _label(x, y, words, colour, width=140):
    return svg.slab(x - width / 2, y - 24, width, 52, colour, 14, 7) + svg.text(x, y, words, 28)


def _chaos():
    player, victim, rival = (450, 340), (810, 230), (700, 430)
    arrows = (svg.group(svg.path("M0-78L11-64H-11Z", WHITE, 0), rotate=turn) for turn in range(0, 360, 90))
    well = svg.circle(0, 0, 88, INK, 0, fill_opacity=0.35, stroke=WHITE, stroke_width=4)
    return _page(
        "Drive with the stick, tap to fire, outscore everyone",
        _field(DESERT, "**..#==.......**", "*...#.........^.", "", "", "............#...", "....**.....=#..."),
        tank("nightjar", rival, -20, victim, stage=2, scale=0.9),
        tank("bulldog", victim, 120, side=ENEMY, stage=2),
        tank("ironside", player, -30, victim, GOOD, stage=2, scale=1.1),
        shell(player, victim, 0.64),
        blast(764, 246, 44),
        svg.title(940, 160, "+120", 48, ACTION),
        svg.group(well, arrows, svg.disc(26, -16, 40, TEXT), x=140, y=400),
        svg.group(svg.disc(0, 0, 76, ACTION), icons.crosshair(), x=1084, y=412),
    )


def _evolve():
    definition, sky = svg.gradient((0, NIGHT.light), (1, NIGHT), radial=True, r=0.8)
    steps = ((140, 1.15, 1, DISABLED), (410, 1.25, 4, GOOD), (700, 1.35, 8, ALLY), (1020, 1.45, 12, RARE))
    stages = (
        svg.glow(x, 270, 130 * scale, colour, 0.7)
        + tank("ironside", (x, 275), -90, stage=stage, scale=scale)
        + _label(x, 452, f"Level {level}", colour, 160)
        for stage, (x, scale, level, colour) in enumerate(steps, 1)
    )
    arrows = (svg.group(icons.arrow_right(ACTION), x=x, y=275, scale=0.8) for x in (270, 548, 850))
    backdrop = definition + svg.rect(0, 0, WIDTH, HEIGHT, sky, outline=0) + svg.rays(600, 280, 800, WHITE, opacity=0.05)
    return _page("Evolve at levels 4, 8 and 12", backdrop, stages, arrows)


def _team():
    tower, front, flank = (1020, 290), (540, 370), (470, 200)
    return _page(
        "Fight together and bring down their towers",
        _field(GRASSLAND, "T*......==#...*T", "*..............*", "", "", "", "T*.#==........*T"),
        svg.circle(*tower, 132, ENEMY, 0, fill_opacity=0.3, stroke=ENEMY, stroke_width=6),
        tank("tower", tower, 0, front, scale=1.15),
        tank("bulldog", (790, 432), 200, side=ENEMY, stage=2, scale=0.85),
        tank("longbow", (220, 280), 0, tower, ALLY, stage=3, scale=0.9),
        tank("hornet", flank, 25, tower, ALLY, stage=2, scale=0.9),
        tank("ironside", front, -10, tower, ALLY, stage=3, scale=0.9),
        shell(front, tower, 0.5),
        shell(flank, tower, 0.62),
        blast(968, 218, 50),
    )


def _expedition():
    squads = (
        (330, 240, "raider"), (520, 350, "nightjar"), (700, 230, "bulldog"), (880, 350, "tempest"), (1070, 240, "warden")
    )
    road = "M130 330" + "".join(f"L{x} {y}" for x, y, _ in squads)
    stops = (
        svg.disc(x, y, 74, GOOD if number == 1 else ENEMY)
        + tank(name, (x, y - 4), 180, scale=0.62 if name == "warden" else 0.85)
        + _label(x, y + 92, number, PANEL, 64)
        for number, (x, y, name) in enumerate(squads, 1)
    )
    return _page(
        "Beat five squads. Destroyed tanks sit out the day",
        _field(SNOW, "^^....^^...^....", "^...............", "", "", "...............^", "....^....^....^^"),
        svg.line(road, SNOW.outside, 44) + svg.line(road, WHITE, 7, stroke_dasharray="12 20"),
        stops,
        svg.group(icons.check(WHITE), x=380, y=186, scale=0.7),
        tank("ironside", (130, 330), -24, side=ALLY, stage=3),
        svg.group(icons.chest(), x=1130, y=160, scale=0.85),
    )


def _boss():
    boss, player, friend = (930, 298), (410, 300), (170, 190)

    def zone(x, y, radius):
        ring = svg.circle(0, 0, radius, ENEMY, 0, fill_opacity=0.45, stroke=ENEMY.light, stroke_width=6)
        return svg.group(ring, svg.group(icons.warning(), scale=0.7), x=x, y=y)

    return _page(
        "Dodge the red circles and deal the most damage",
        _field(VOLCANO, "^...............", "", "", "", "", "^^............^^"),
        zone(210, 412, 88),
        zone(610, 428, 76),
        zone(580, 166, 72),
        svg.glow(*boss, 300, ENEMY, 0.6),
        tank("colossus", boss, 180, aim=-18),
        tank("tempest", friend, 30, side=ALLY, stage=4, scale=0.85),
        tank("ironside", player, -40, boss, GOOD, stage=4, scale=0.95),
        shell(player, boss, 0.52),
        blast(790, 226, 46),
        svg.title(760, 140, "2480", 48, ACTION),
    )


def build(out):
    pages = {"chaos": _chaos, "evolve": _evolve, "team": _team, "expedition": _expedition, "boss": _boss}
    for name, page in pages.items():
        out.picture(f"ui/guide/{name}.png", page())
