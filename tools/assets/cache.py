"""Renders each asset once: results are kept under a hash of all that shapes them."""

import hashlib
import json
import os
import shutil
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from output import files_under

TOOLS = Path(__file__).resolve().parent


@dataclass
class Job:
    """`render(folder)` writes data files into `folder` and returns the asset's index record."""

    render: Callable
    sources: list  # the files whose names and contents shape the result, tools included
    settings: object = None  # whatever else does, by its repr

    def key(self):
        digest = hashlib.sha256(repr(self.settings).encode())
        for path in self.sources:
            content = path.read_bytes()
            digest.update(f"\0{path.name}\0{len(content)}\0".encode() + content)
        return digest.hexdigest()[:32]


def tool_files(*modules):
    return [TOOLS / f"{module}.py" for module in modules]


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "mechtrel-assets"


class Cache:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def has(self, key):
        return (self.folder / key).is_dir()

    def fill(self, key, job):
        """Renders aside and renames, so builds running side by side never see half a result."""
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=self.folder))
        try:
            files = draft / "files"
            files.mkdir()
            record = job.render(files)
            names = [path.relative_to(files).as_posix() for path in files_under(files)]
            (draft / "result.json").write_text(json.dumps([record, names]))
            try:
                draft.rename(self.folder / key)
            except OSError:
                if not self.has(key):
                    raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)

    def result(self, key):
        """The index record, and the cached files by their names in the data folder."""
        record, names = json.loads((self.folder / key / "result.json").read_text())
        return record, {name: self.folder / key / "files" / name for name in names}


def new_file(folder, name):
    """The path of `name` in `folder`, with its parent made."""
    path = folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
