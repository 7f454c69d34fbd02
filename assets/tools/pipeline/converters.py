"""The outside programs that turn SVG into PNG and WAV into MP3, and what is done to their output."""

import subprocess
import zlib
from pathlib import Path

from tools.pipeline import pngrows
from tools.pipeline.cache import digest

# Each reads its standard input and writes the file that is named after these arguments.
_COMMANDS = {
    "png": ["rsvg-convert", "--format=png", "--output"],
    "mp3": ["lame", "--quiet", "--noreplaygain", "-V", "6", "-"],
}
# Applied to a program's output before it is kept. Its code is part of the products' keys.
_FINISHES = {"png": pngrows.unfiltered}
_FINISH_CODE = digest(Path(pngrows.__file__).read_bytes())


def final_key(product):
    """Where the cache holds a product's finished bytes."""
    converter = product.get("converter")
    if not converter:
        return product["source"]
    parts = [_COMMANDS[converter], product["source"]]
    return digest([*parts, _FINISH_CODE] if converter in _FINISHES else parts)


def convert(product, cache, scratch):
    """Brings the finished bytes into the cache by way of the file `scratch`. Returns the complaint if that fails."""
    converter = product["converter"]
    command = _COMMANDS[converter]
    try:
        result = subprocess.run([*command, scratch], input=cache.read(product["source"]), capture_output=True)
    except FileNotFoundError:
        return f"{command[0]} is not installed"
    if result.returncode != 0:
        return result.stderr.decode(errors="replace").strip() or f"{command[0]} failed"
    finished = scratch.read_bytes()
    if converter in _FINISHES:
        try:
            finished = _FINISHES[converter](finished)
        except (ValueError, zlib.error) as error:
            return f"{command[0]} wrote a file that cannot be read: {error}"
    cache.write(final_key(product), finished)
    return None
