"""The outside programs that turn SVG into PNG and WAV into MP3."""

import subprocess

from tools.pipeline.cache import digest

# Each reads its standard input and writes the file that is named after these arguments.
_COMMANDS = {
    "png": ["rsvg-convert", "--format=png", "--output"],
    "mp3": ["lame", "--quiet", "--noreplaygain", "-V", "6", "-"],
}


def final_key(product):
    """Where the cache holds a product's finished bytes."""
    converter = product.get("converter")
    return digest([_COMMANDS[converter], product["source"]]) if converter else product["source"]


def convert(product, cache, scratch):
    """Brings the finished bytes into the cache by way of the file `scratch`. Returns the complaint if that fails."""
    command = _COMMANDS[product["converter"]]
    try:
        result = subprocess.run([*command, scratch], input=cache.read(product["source"]), capture_output=True)
    except FileNotFoundError:
        return f"{command[0]} is not installed"
    if result.returncode != 0:
        return result.stderr.decode(errors="replace").strip() or f"{command[0]} failed"
    cache.write(final_key(product), scratch.read_bytes())
    return None
