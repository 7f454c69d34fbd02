"""Runs ./play in a real window and, with real mouse and key events, follows the guide from the login until the tank moves.

Usage, under xvfb-run with a 1280x720 screen whose -fbdir is FOLDER: play_in_a_window.py FOLDER
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "build/res"
SCREEN = Path(sys.argv[1]) / "Xvfb_screen0"
PIXELS_PER_UNIT, DESIGN_HEIGHT = 2 / 3, 1080


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def click(x, y):
    xdotool("mousemove", round(x * PIXELS_PER_UNIT), round((DESIGN_HEIGHT - y) * PIXELS_PER_UNIT), "click", 1)
    time.sleep(2)


def centre(node, name, left=0, bottom=0):
    """Of the widget of that name in a compiled layout, in design units."""
    x, y, width, height = (float(node.get(key, 0)) for key in ("x", "y", "width", "height"))
    across, up = map(float, node.get("anchor", "0 0").split())
    left, bottom = left + x - across * width, bottom + y - up * height
    if node.get("name") == name:
        return left + width / 2, bottom + height / 2
    return next(filter(None, (centre(child, name, left, bottom) for child in node)), None)


def wait_for(data, event):
    """Until the game has reported that to its analytics, and has had a moment to settle."""
    deadline = time.monotonic() + 60
    while not any(event in log.read_text() for log in data.rglob("analytics.log")):
        assert time.monotonic() < deadline, f"the game never reported {event!r}"
        time.sleep(0.1)
    time.sleep(2)


def share_of_screen_changed_by(action):
    before = SCREEN.read_bytes()[::101]
    action()
    return sum(old != new for old, new in zip(before, SCREEN.read_bytes()[::101])) / len(before)


def play(data):
    login = ElementTree.parse(RESOURCES / "normal/login.csb").getroot()
    wait_for(data, "\tlogin")
    click(*centre(login, "btn_tourist_login"))
    click(*centre(login, "pnl_name_input"))
    xdotool("type", "Windowed")
    click(*centre(login, "btn_confirm"))

    wait_for(data, "\tmain")
    guide = ElementTree.parse(RESOURCES / "config/novice.xml")
    for scene in ("main", "plot", "invite", "match"):
        for step in guide.findall(f"scene[@name='{scene}']/step[@level='1']"):
            click(float(step.get("x")), float(step.get("y")))

    wait_for(data, "allwar_enter_num")
    click(960, 540)
    standing = share_of_screen_changed_by(lambda: time.sleep(1))
    driving = share_of_screen_changed_by(lambda: xdotool("keydown", "e", "sleep", 1, "keyup", "e"))
    print(f"{standing:.0%} of the screen changed while standing, {driving:.0%} while driving")
    assert driving > standing + 0.1, "the map did not scroll"


with tempfile.TemporaryDirectory() as folder:
    settings = os.environ | {"XDG_DATA_HOME": folder, "SDL_AUDIODRIVER": "dummy", "SDL_VIDEODRIVER": "x11"}
    game = subprocess.Popen([ROOT / "play"], env=settings, start_new_session=True)
    try:
        play(Path(folder))
    finally:
        os.killpg(game.pid, signal.SIGTERM)
        game.wait()
        time.sleep(1)
