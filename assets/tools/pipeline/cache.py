"""Finished work, filed under the digest of all that went into it. Several builds may share one cache at once."""

import hashlib
import json
import os
import threading


def digest(value):
    """The digest of bytes, or of anything that JSON can hold."""
    data = value if isinstance(value, bytes) else json.dumps(value, sort_keys=True).encode()
    return hashlib.sha256(data).hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def path(self, key):
        return self._folder / key[:2] / key

    def has(self, key):
        return self.path(key).exists()

    def read(self, key):
        return self.path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self.path(key), data)

    def add(self, data):
        """Files `data` under its own digest and returns that."""
        key = digest(data)
        if not self.has(key):
            self.write(key, data)
        return key

    def read_json(self, key):
        """None when nothing is filed under `key`."""
        try:
            return json.loads(self.read(key))
        except FileNotFoundError:
            return None

    def write_json(self, key, value):
        self.write(key, json.dumps(value).encode())
