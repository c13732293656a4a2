"""Layouts: copies of a folder's sprites set out on a picture, each at its place and phase."""

from manifest import read_manifest

LAYOUT = "layout.txt"
OPTIONS = ("at", "phase")


def layout_rows(assets, manifest):
    """The generated rows of a sprite folder's layout, or None if it has none."""
    path = assets / manifest.folder / LAYOUT
    if not path.is_file():
        return None
    sprites = {entry.name: entry for entry in manifest.entries}
    lines = [f"// Generated from assets/{manifest.folder}/{LAYOUT}. Do not edit.",
             "// sprite, where its origin stands, the frame it shows first"]
    for entry in read_manifest(path, OPTIONS):
        sprite = sprites.get(entry.name)
        if sprite is None:
            raise entry.error(f"is not a sprite of {manifest.folder}/{manifest.kind.manifest}")
        at = entry.integers("at", 2)
        if at is None:
            raise entry.error("needs at=X,Y")
        frames = sprite.integer("frames", 1)
        phase = entry.integer("phase", 0)
        if not 0 <= phase < frames:
            raise entry.error(f"phase is a frame from 0 to {frames - 1}, not {phase}")
        lines.append(f"{{{entry.name}, {{{at[0]}, {at[1]}}}, {phase}}},")
    return "\n".join(lines) + "\n"
