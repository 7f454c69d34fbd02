"""The units of work: what each kind of source becomes, and in which order."""

import importlib
import re
import traceback
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from tools.pipeline.errors import AssetError, error_at
from tools.pipeline.output import Output

COPIED_FOLDERS = {"config": "config", "dccenter": "dccenter", "shaders": "shader"}
LATE_FOLDERS = ("audio", "config", "maps", "particles", "skeletons")
_BUILD_FUNCTION = re.compile(rb"^def build\(", re.MULTILINE)


class Job(NamedTuple):
    """Calls `module.function(out, *arguments)` on behalf of the file `source`."""

    source: str
    module: str
    function: str = "build"
    arguments: tuple = ()


def draw(out, source, path):
    out.picture(path, out.read(source))


def copy(out, source, path):
    data = out.read_bytes(source)
    if source.endswith(".xml"):
        _check_well_formed(out.source_path(source), data)
    out.data(path, data)


def _check_well_formed(file, data):
    """A table that does not parse would otherwise be found only when the game starts."""
    try:
        ElementTree.fromstring(data)
    except ElementTree.ParseError as mistake:
        raise error_at(file, mistake.position[0], f"not well-formed XML: {mistake}") from None


def find_stages(sources):
    """Lists of jobs; a job may ask about what earlier lists made."""

    def files(folder, pattern):
        return sorted(path.relative_to(sources) for path in (sources / folder).glob(pattern) if path.is_file())

    def generators(folder):
        return [
            Job(str(file), ".".join(file.with_suffix("").parts))
            for file in files(folder, "**/*.py")
            if _BUILD_FUNCTION.search((sources / file).read_bytes())
        ]

    drawings = [
        Job(str(file), __name__, "draw", (str(file), str(file.relative_to("art").with_suffix(".png"))))
        for file in files("art", "**/*.svg")
    ]
    layouts = [Job(str(file), "tools.layout.compiler", "build", (file.stem,)) for file in files("layouts", "*.xml")]
    copies = [
        Job(str(file), __name__, "copy", (str(file), str(target / file.relative_to(folder))))
        for folder, target in COPIED_FOLDERS.items()
        for file in files(folder, "**/*")
        if file.suffix not in (".py", ".pyc", ".md") and "__pycache__" not in file.parts
    ]
    late = [job for folder in LATE_FOLDERS for job in generators(folder)]
    return [drawings + generators("art"), layouts, copies + late]


def run(job, facts, cache):
    """Returns the job's products and the questions it asked."""
    out = Output(facts, cache)
    try:
        getattr(importlib.import_module(job.module), job.function)(out, *job.arguments)
    except AssetError:
        raise
    except Exception as failure:
        raise _locate(failure, facts.sources / job.source) from None
    return out.products, sorted(out.questions)


def _locate(failure, source):
    """Blames the last line of the job's own file that ran, and lists the calls that went on from there."""
    frames = traceback.extract_tb(failure.__traceback__)
    own = [index for index, frame in enumerate(frames) if Path(frame.filename) == source]
    line = frames[own[-1]].lineno if own else getattr(failure, "lineno", None) or 1
    calls = "".join(f"\n  in {frame.filename}:{frame.lineno}" for frame in frames[own[-1] + 1 if own else -1 :])
    return error_at(source, line, f"{type(failure).__name__}: {failure}{calls}")
