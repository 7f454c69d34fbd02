"""Particle systems; docs/animation.md lists their settings."""

import plistlib

from tools import svg
from tools.palette import fractions


def write(out, name, size, drawing, start=("#FFFFFF", 1), end=("#FFFFFF", 0), **settings):
    """Emits NAME.plist and NAME.png. The drawing is `size` across, around its origin. `start` and `end` are a
    particle's (colour, alpha); `settings` are the other keys of the file, such as `rate=40, lifeSpread=0.1`."""
    for moment, (colour, alpha) in {"start": start, "end": end}.items():
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), (*fractions(colour), alpha)):
            settings[moment + channel] = value
    out.data(f"{name}.plist", plistlib.dumps({"startSize": size, "endSize": size, **settings}))
    out.picture(f"{name}.png", svg.document(size, size, drawing, centred=True))
