"""Writes the resource folder, its manifest and the first-start archive."""

import hashlib
import io
import json
import zipfile

from tools.pipeline.cache import digest, write_atomically

MANIFEST = "md5file.json"
ARCHIVE = "init.zip"
# Large and never updated, so the game reads it where it was installed, from the search path of the package.
INSTALLED_ONLY = {"fallback_font.ttf"}
_ALREADY_COMPRESSED = (".png", ".mp3")
_VERSION_LENGTH = 8


def install(keys, cache, target):
    """Makes `target` hold exactly the files of `keys` (path to cache key), writing only those that changed."""
    record = target.with_name(f"{target.name}.json")
    present = {str(path.relative_to(target)) for path in target.rglob("*") if path.is_file()}
    installed = json.loads(record.read_bytes()) if record.exists() else {}
    wanted = {*keys, MANIFEST, ARCHIVE}
    if installed == keys and present == wanted:
        return

    record.unlink(missing_ok=True)  # an interrupted run must not be trusted
    for path in present - wanted:
        _remove(target / path, target)
    for path, key in keys.items():
        if installed.get(path) != key or path not in present:
            write_atomically(target / path, cache.read(key))

    files = {f"res/{path}": cache.read(keys[path]) for path in sorted(keys.keys() - INSTALLED_ONLY)}
    manifest = _manifest(files)
    write_atomically(target / MANIFEST, manifest)
    write_atomically(target / ARCHIVE, _archive({**files, MANIFEST: manifest}))
    write_atomically(record, json.dumps(keys).encode())


def _remove(file, target):
    file.unlink()
    for folder in file.parents:
        if folder == target or any(folder.iterdir()):
            break
        folder.rmdir()


def _manifest(files):
    digests = {f"/{name}": hashlib.md5(data).hexdigest() for name, data in files.items()}
    return json.dumps({"version": digest(digests)[:_VERSION_LENGTH], "md5": digests}, indent=1).encode()


def _archive(files):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in files.items():
            entry = zipfile.ZipInfo(name)  # carries a fixed date
            entry.external_attr = 0o100644 << 16
            method = zipfile.ZIP_STORED if name.endswith(_ALREADY_COMPRESSED) else zipfile.ZIP_DEFLATED
            archive.writestr(entry, data, method)
    return buffer.getvalue()
