"""The steps of the lobby guide and of the battle tutorial, for each screen shape.

The finger's places come from the layouts, so that it cannot drift off its button.
"""

from xml.etree import ElementTree

from maps.arena import WILDS
from tools.layout.schema import SHAPES

_SUFFIXES = {"normal": "", "ipad": "_4_3", "iphonex": "_2_1", "android": "_2_1_AD"}
_TAP_ANYWHERE, _TAP_AT_FINGER = range(2)
_TOUCH, _NOTHING, _ATTACK, _SKILL, _KILLS, _PLACE, _PICK_UP, _AIM = range(8)
_STICK, _SKILLS, _ATTACK_BUTTON = "0", "1,2,3", "9"
_STICK_CENTRE = (250, 230)
_MARKER_COLUMN, _MARKER_ROW = (WILDS + 1 + cell for cell in (6, 23))  # inside the rampart of the story's map
_OFF_SCREEN = (-500, -500)
# Sprocket's hand lies this far right of his middle, on the board's left edge; his body is as wide as twice _BODY.
_REACH, _BODY = 510, 90
_BOARD_WIDTH, _BOARD_HEIGHT = 820, 160


class _Screen:
    """Answers in design units, y up."""

    def __init__(self, out, shape):
        self._out, self._shape = out, shape
        self.width, self.height = SHAPES[shape]

    def rect(self, layout, widget):
        return self._out.widget_rect(layout, widget, self._shape)

    def centre(self, layout, widget):
        x, y, width, height = self.rect(layout, widget)
        return x + width / 2, y + height / 2

    def in_first_row(self, layout, rows, template, widget=None):
        """Where a part of a row's template lies in the first row of a list."""
        left, bottom, _, list_height = self.rect(layout, rows)
        row_x, row_y, _, row_height = self.rect(layout, template)
        x, y, width, height = self.rect(layout, f"{template}/{widget}" if widget else template)
        return left + x - row_x, bottom + list_height - row_height + y - row_y, width, height

    def speech(self, words, y, x=None, lift=16):
        """The board centred at (x, y), by default a little right of the middle, and Sprocket holding its left edge."""
        x = self.width / 2 + 70 if x is None else x
        board = {"description_content": words, "description_x": x, "description_y": y}
        return board | {"guider_x": x - _REACH, "guider_y": y + lift, "guider_flip": "false", "audio": ""}

    def board_edge(self, y):
        """Where a finger points at the board and at no button beside it."""
        return self.width / 2 + 300, y - 72


def _lobby_guide(screen):
    low, high = screen.height / 2 - 260, screen.height / 2 + 220

    # Over the tank, so that the finger that hangs below the board rests on no button of the bottom row.
    told = screen.height / 2 - 60

    def tell(words, level=1, finger=None, **where):
        x, y = finger or (screen.width / 2 + 150, told - _BOARD_HEIGHT / 2 - 50)
        where.setdefault("y", told)
        return {"type": _TAP_ANYWHERE, "level": level, "x": x, "y": y, "width": 0, "height": 0} | screen.speech(words, **where)

    def point(words, rect, level=1, **where):
        x, y, width, height = rect
        area = {"x": x + width / 2, "y": y + height / 2, "width": width, "height": height}
        where.setdefault("y", high if area["y"] < screen.height / 2 + 40 else low)
        return {"type": _TAP_AT_FINGER, "level": level} | area | screen.speech(words, **where)

    def button(words, layout, name, level=1):
        return point(words, screen.rect(layout, f"pnl_btn/{name}"), level)

    first_level = screen.in_first_row("plot", "pnl_plots/lsv_plot_list", "pnl_plot", "btn_start")
    # Beside the first level's card, so that its name and picture stay in sight.
    card_x, _, card_width, _ = screen.in_first_row("plot", "pnl_plots/lsv_plot_list", "pnl_plot")
    beside_card = card_x + card_width + _BODY + _REACH
    # Below the level box, between its Start button and the screen's edge, so that its title and rewards stay in sight.
    start_x, start_y, _, _ = screen.rect("plotbox", "pnl_plot_box/btn_start")
    below_box = max(start_y / 2, _BOARD_HEIGHT / 2 + 8)
    # Over the chat, so that the seats, the friends and the Start button stay in sight.
    chat_x, chat_y, _, _ = screen.rect("invite", "pnl_chat")
    over_chat = chat_y + 260
    # Right of the tanks to choose from, with the finger on the stand between the board and the skills.
    tanks_x, _, tanks_width, _ = screen.rect("match", "pnl_select_tank")
    beside_tanks = {"x": tanks_x + tanks_width + 2 * _BODY + _REACH, "y": told + 60}
    under_board = beside_tanks["x"], beside_tanks["y"] - _BOARD_HEIGHT / 2 - 4
    # Under the shop's tabs, where the finger covers none of the goods.
    tab_x, tab_y, _, _ = screen.rect("store", "pnl_btn/btn_recharge")
    below_tabs = tab_x + 40, tab_y - 140
    first_chip = screen.in_first_row("chip", "pnl_chips/lsv_chips", "pnl_chip_item")
    return {
        "main": [
            tell("Welcome, commander! I am Sprocket, and I keep the tanks running. Tap anywhere to go on."),
            button("Let us get you behind the controls. The story begins in the training yard.", "main", "btn_plot"),
            button("The chip workshop is open now. Come and fit your first chip.", "main", "btn_chips", 2),
            button("The shop has opened its doors to you. Have a look.", "main", "btn_store", 3),
            tell("That is all I can teach you. The other commanders are waiting in the arena. Good hunting!", 3),
        ],
        "plot": [
            point("Each level that you win opens the next. Start with this one.", first_level, x=beside_card),
            point("Keep all your lives to win all three rewards.", screen.rect("plotbox", "pnl_plot_box/btn_start"),
                  y=below_box, lift=72),
        ],
        "invite": [
            point("This is the team room, where friends can join you. For now, just start.",
                  screen.rect("invite", "pnl_btn/btn_match"), y=over_chat, x=chat_x + _BODY + _REACH)
        ],
        "match": [
            tell("Here you choose your tank and its skin. Ironside will do nicely today.", finger=under_board, **beside_tanks),
            button("Ready? Off we go!", "match", "btn_match"),
        ],
        "chip": [
            point("Chips make every tank of yours stronger. Pick this attack slot.", screen.rect("chip", "pnl_chip_page/201")),
            point("Now pick an attack chip for it.", first_chip),
            button("Save the plan, and it goes into battle with you.", "chip", "btn_save"),
        ],
        "store": [
            button("Tanks, skins and chips are sold here. See the chips.", "store", "btn_chip"),
            tell("Three of a kind combine into a better one, so spare chips are never wasted.", finger=below_tabs),
        ],
    }


def _tutorial(screen):
    y = screen.height - 230

    def step(goal, words, finger=_OFF_SCREEN, blocked=(), param="", **more):
        what = {"step_type": goal, "step_param": param, "step_delay": 0, "block_button": ",".join(blocked)}
        rest = {"refresh_rule": 0, "destination_x": 0, "destination_y": 0, "finger_x": finger[0], "finger_y": finger[1]}
        return what | rest | screen.speech(words, y) | more

    def control(name):
        return screen.centre("plotwar", f"pnl_base/{name}")

    # A step that needs something on the map calls for it itself, so that it cannot have been used up before.
    return [
        step(_TOUCH, "This is the training yard. Nothing here shoots back, yet. Tap to begin.", screen.board_edge(y)),
        step(_PLACE, "Drive to the marker: drag the stick, or hold E, S, D and F.", _STICK_CENTRE,
             (_SKILLS, _ATTACK_BUTTON), f"{_MARKER_COLUMN},{_MARKER_ROW}",
             destination_x=_MARKER_COLUMN, destination_y=_MARKER_ROW),
        step(_ATTACK, "Now fire the cannon: tap this button, or press J.", control("btn_attack"), (_SKILLS,), step_delay=500),
        step(_KILLS, "Your gun finds the nearest target by itself. Keep firing until that crate is gone.",
             control("btn_attack"), (_SKILLS,), "1,1", refresh_rule=21, step_delay=500),
        step(_PICK_UP, "A repair kit! Drive over it to mend your tank.", param="1", refresh_rule=23, step_delay=300),
        step(_SKILL, "Skills cost energy. Tap this one for a shield. The other two are dragged to aim.",
             control("node_skill2"), ("1,3",), "0,1012", step_delay=800),
        step(_AIM, "Scrap drones! Lock on to one: tap this button, or press Space.", control("btn_aim"),
             refresh_rule=22, step_delay=300),
        step(_NOTHING, "Destroy both drones to win the level. Careful, they shoot back!"),
    ]


def _table(element, key, steps_by_key):
    root = ElementTree.Element("table")
    for name, steps in steps_by_key.items():
        group = ElementTree.SubElement(root, element, {key: name})
        for step in steps:
            ElementTree.SubElement(group, "step", {name: str(value) for name, value in step.items()})
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode")


def build(out):
    for shape, suffix in _SUFFIXES.items():
        screen = _Screen(out, shape)
        out.text(f"config/novice{suffix}.xml", _table("scene", "name", _lobby_guide(screen)))
        out.text(f"config/novice_ingame{suffix}.xml", _table("plot", "plot_id", {"101": _tutorial(screen)}))
