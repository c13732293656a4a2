"""Finds every manifest under the assets folder and checks that names and numbers are unique."""

from dataclasses import dataclass
from pathlib import Path
from types import ModuleType

import fonts
import songs
import sounds
import sprites
from manifest import read_manifest


@dataclass(frozen=True)
class Kind:
    manifest: str
    id_type: str
    index: str  # the built file that lists assets of this kind
    module: ModuleType  # has OPTIONS and job(entry)
    has_bodies: bool = False


KINDS = (
    Kind("sprites.txt", "SpriteId", "sprites.json", sprites),
    Kind("sounds.txt", "SoundId", "sounds.json", sounds, has_bodies=True),
    Kind("songs.txt", "SoundId", "sounds.json", songs),
    Kind("fonts.txt", "FontId", "fonts.json", fonts),
)


@dataclass
class Manifest:
    kind: Kind
    folder: Path  # relative to the assets folder
    entries: list


def read_catalog(assets):
    manifests = [
        Manifest(kind, path.parent.relative_to(assets),
                 read_manifest(path, kind.module.OPTIONS, kind.has_bodies))
        for kind in KINDS for path in sorted(assets.rglob(kind.manifest))
    ]
    _check_unique(manifests)
    return manifests


def _check_unique(manifests):
    owners = {}

    def claim(key, what, entry):
        first = owners.setdefault(key, entry)
        if first is not entry:
            raise entry.error(f"{what} already belongs to {first.path}:{first.line}")

    for manifest in manifests:
        for entry in manifest.entries:
            claim(entry.name, "this name", entry)
            if (number := entry.integer("number")) is not None:
                claim((manifest.kind.index, number), f"number {number}", entry)
