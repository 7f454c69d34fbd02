"""The two fonts, taken from the system's packages."""

FONTS = {
    "my_title_font.ttf": "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "fallback_font.ttf": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
}


def build(out):
    for name, installed in FONTS.items():
        out.data(name, out.read_bytes(installed))
