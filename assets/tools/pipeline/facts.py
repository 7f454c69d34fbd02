"""Everything a job can depend on: files, the code it imports, and what earlier stages made."""

import re

from tools.pipeline.cache import digest

_IMPORT = re.compile(r"^[ \t]*(?:from ([\w.]+) )?import (\([^)]*\)|.+)", re.MULTILINE)


class Facts:
    def __init__(self, sources, code_folders):
        self.sources = sources
        self._code_folders = code_folders
        self._known = {}
        self._imports = {}

    def answer(self, kind, name):
        """The present value of a "file" (its digest), a "picture" or a "layout"; None when there is none."""
        if kind == "file" and (kind, name) not in self._known:
            path = self.sources / name
            self._known[kind, name] = digest(path.read_bytes()) if path.is_file() else None
        return self._known.get((kind, name))

    def learn(self, products):
        for path, product in products.items():
            if "picture" in product:
                self._known["picture", path] = product["picture"]
            if "layout" in product:
                self._known["layout", product["layout"]["name"]] = product["layout"]["rectangles"]

    def code_digests(self, *modules):
        """The digests of these modules and of all of ours that they import, by module name."""
        digests = {}
        pending = list(modules)
        while pending:
            module = pending.pop()
            if module not in digests and (scanned := self._scan(module)):
                digests[module], imported = scanned
                pending += imported
        return digests

    def _scan(self, module):
        """A module's digest and the names it imports; None for a name that is no module of ours."""
        if module not in self._imports:
            stem = module.replace(".", "/")
            paths = (folder / name for folder in self._code_folders for name in (f"{stem}.py", f"{stem}/__init__.py"))
            path = next((path for path in paths if path.is_file()), None)
            self._imports[module] = path and _scan_code(path.read_bytes())
        return self._imports[module]


def _scan_code(code):
    imported = []
    for package, names in _IMPORT.findall(code.decode()):
        names = re.findall(r"[\w.]+", names)
        imported += [package, *(f"{package}.{name}" for name in names)] if package else names
    return digest(code), imported
