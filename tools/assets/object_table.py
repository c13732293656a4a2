"""Turns assets/objects.txt into rows that the game compiles in, checking each sprite's name."""

import sys
from pathlib import Path

from errors import AssetError

# The table's reader belongs to the map build, which reads the same file.
sys.path.append(str(Path(__file__).resolve().parents[1] / "maps"))
from objects import NO_PARENT, NO_SPRITE, read_object_types  # noqa: E402
from source import Mistake  # noqa: E402

TABLE = "objects.txt"
OUTPUT = "object_table.inc"
TRAIT_FLAGS = {"place": "placed", "solid": "solid", "stands": "stands"}


def object_table(assets, manifests):
    """The text of the generated rows, or an AssetError that names the line at fault."""
    try:
        types = read_object_types(assets / TABLE)
    except Mistake as mistake:
        raise AssetError(f"{mistake}") from None
    sprites = {entry.name for manifest in manifests if manifest.kind.id_type == "SpriteId"
               for entry in manifest.entries}
    lines = [f"// Generated from assets/{TABLE}. Do not edit.",
             "// name, number, parent, default sprite, description line, traits"]
    for entry in types.values():
        if entry.sprite != NO_SPRITE and entry.sprite not in sprites:
            raise AssetError(f"{assets / TABLE}: error: {entry.name} names {entry.sprite}, "
                             "which no manifest lists")
        parent = "" if entry.parent == NO_PARENT else entry.parent
        sprite = "" if entry.sprite == NO_SPRITE else entry.sprite
        flags = " | ".join(f"ObjectTrait::{TRAIT_FLAGS[trait]}"
                           for trait in sorted(entry.traits) if trait in TRAIT_FLAGS) or "0"
        lines.append(f'{{"{entry.name}", {entry.number}, "{parent}", "{sprite}", {entry.text}, '
                     f"{flags}}},")
    return "\n".join(lines) + "\n"
