"""Writes the C++ constants that name assets, a header to a manifest, and the rows of layouts."""

from layouts import layout_rows
from object_table import OUTPUT, TABLE, object_table
from output import remove_all_but, write_if_changed


def write_headers(assets, manifests, folder):
    texts = {f"{manifest.folder}.h": _header(manifest) for manifest in manifests}
    for manifest in manifests:
        if manifest.kind.id_type == "SpriteId" and (rows := layout_rows(assets, manifest)):
            texts[f"{manifest.folder}_layout.inc"] = rows
    if (assets / TABLE).is_file():
        texts[OUTPUT] = object_table(assets, manifests)
    for name, text in texts.items():
        write_if_changed(folder / name, text.encode())
    remove_all_but(folder, texts)


def _header(manifest):
    lines = [
        f"// Generated from assets/{manifest.folder}/{manifest.kind.manifest}. Do not edit.",
        "#pragma once",
        "",
        '#include "platform/asset_id.h"',
        "",
    ]
    lines += [f'inline constexpr platform::{manifest.kind.id_type} {entry.name}{{"{entry.name}"}};'
              for entry in manifest.entries]
    return "\n".join(lines) + "\n"
