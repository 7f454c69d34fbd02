"""How the build reports a mistake in a source."""


class AssetError(Exception):
    """One or more lines, each of the form "file:line: error: what is wrong"."""


def error_at(file, line, message):
    return AssetError(f"{file}:{line}: error: {message}")
