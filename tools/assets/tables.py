"""Data that no manifest names: tile masks, animations, the text tables and the maps."""

import csv
import json
import re
import shutil
import sys
from functools import partial

from cache import TOOLS, Job, new_file, tool_files
from errors import AssetError, error_at, run_tool
from output import files_under

MAP_BUILDER = TOOLS.parent / "maps" / "build_maps.py"
ENGLISH_COLUMN = 4


def jobs(assets, sprite_index):
    """Maps place objects by their sprites' sizes and origins, so they depend on the index."""
    for source in sorted(assets.glob("tilesets/tileset_info*.json")):
        yield Job(partial(_tile_masks, source), [source, *tool_files("tables")])
    animations = sorted(assets.glob("anim/**/*.json"))
    for source in animations:
        yield Job(partial(_animation, source), [source, *tool_files("tables")])
    # The animation editor lists the game's own animations from this.
    names = sorted(f"anim/{source.stem}" for source in animations)
    yield Job(partial(_animation_index, names), [*animations, *tool_files("tables")], names)
    if (text := assets / "text" / "localization_full.csv").is_file():
        yield Job(partial(_text_tables, text), [text, *tool_files("tables")])
    if MAP_BUILDER.is_file() and (assets / "maps").is_dir():
        sources = files_under(assets / "maps") + files_under(assets / "tilesets")
        sources.append(assets / "objects.txt")
        # A turned object is placed by its sprite's origin.
        sources += sorted(assets.glob("sprites/**/sprites.txt"))
        tools = [path for path in files_under(MAP_BUILDER.parent) if path.suffix != ".pyc"]
        yield Job(partial(_maps, assets), sources + tools,
                  ([path.relative_to(assets) for path in sources], sprite_index))


def _read_json(source):
    try:
        # A file saved by one of the game's editors ends in a zero byte.
        return json.loads(source.read_text(encoding="utf-8").rstrip("\0"))
    except json.JSONDecodeError as problem:
        raise error_at(source, problem.lineno, problem.msg) from None


def _write_json(path, value):
    path.write_bytes(json.dumps(value, separators=(",", ":")).encode() + b"\0")


POSE_TRACKS = ("x", "y", "rotation", "flip", "iindex")


def _animation(source, folder):
    """A source holds its layers and events as objects; the game's files nest them as JSON text."""
    animation = _read_json(source)
    if not isinstance(animation, dict) or "layer0" not in animation:
        raise error_at(source, 1, 'an animation is an object with "layer0" upward')
    built = {}
    for key, value in animation.items():
        if key.startswith("layer") or key == "events":
            value = json.loads(value) if isinstance(value, str) else value
            if key != "events":
                _check_layer(source, key, value)
            value = json.dumps(value, separators=(",", ":"))
        built[key] = value
    frames = {len(json.loads(built[key])["x"]) for key in built if key.startswith("layer")}
    if len(frames) != 1 or min(frames) < 2:
        raise error_at(source, 1, "every layer needs the same number of frames, two or more")
    _write_json(new_file(folder, f"anim/{source.stem}"), built)


def _animation_index(names, folder):
    _write_json(new_file(folder, "anim/index"), names)


def _check_layer(source, key, layer):
    if not isinstance(layer, dict) or not isinstance(layer.get("asset"), int):
        raise error_at(source, 1, f'{key} needs a whole "asset"')
    lengths = {len(layer.get(track, [])) for track in POSE_TRACKS}
    if len(lengths) != 1:
        raise error_at(source, 1, f"{key} needs as many entries in each of {', '.join(POSE_TRACKS)}")


def _tile_masks(source, folder):
    info = _read_json(source)
    masks = info.get("masks") if isinstance(info, dict) else None
    if isinstance(masks, list):
        masks = "".join(map(str, masks))
    if not isinstance(masks, str) or not re.fullmatch("[0-6]{256}", masks):
        raise error_at(source, 1, '"masks" must hold 256 digits from 0 to 6')
    _write_json(folder / source.stem, {**info, "masks": masks})


def _text_tables(source, folder):
    rows = _read_rows(source)
    shutil.copyfile(source, folder / source.name)
    with open(folder / "allenglishstrings.csv", "w", encoding="utf-8", newline="") as english:
        csv.writer(english, lineterminator="\n").writerows(row[:ENGLISH_COLUMN + 1] for row in rows)


def _read_rows(source):
    rows = []
    with open(source, encoding="utf-8", newline="") as file:
        reader = csv.reader(file, strict=True)
        try:
            for row in reader:
                if rows and len(row) != len(rows[0]):
                    raise csv.Error(f"this row has {len(row)} columns, the first {len(rows[0])}")
                rows.append(row)
        except (csv.Error, UnicodeDecodeError) as problem:
            raise error_at(source, reader.line_num, problem) from None
    return rows


def _maps(assets, folder):
    run_tool([sys.executable, MAP_BUILDER, assets, folder], AssetError)
