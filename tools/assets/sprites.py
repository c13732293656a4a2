"""Sprites: an XPM, SVG or PNG with its frames stacked downward becomes an RGBA PNG."""

import io
from functools import partial

from PIL import Image

from cache import Job, new_file, tool_files
from errors import run_tool
from xpm import read_xpm

OPTIONS = ("frames", "origin", "box", "mask", "number", "colors")
SUFFIXES = (".xpm", ".svg", ".png")
GREYS = {(grey, grey, grey, 255) for grey in (0x00, 0x55, 0xAA, 0xFF)}


def job(entry):
    return Job(partial(_render, entry), [source_of(entry), *tool_files("sprites", "xpm")],
               entry.options)


def source_of(entry):
    found = [path for path in map(entry.beside, SUFFIXES) if path.is_file()]
    if len(found) != 1:
        raise entry.error(f"needs one picture ({', '.join(SUFFIXES)}), found {len(found)}")
    return found[0]


def load_picture(entry):
    source = source_of(entry)
    if source.suffix == ".xpm":
        return read_xpm(source)
    if source.suffix == ".svg":
        source = io.BytesIO(run_tool(["rsvg-convert", source], entry.error).stdout)
    try:
        with Image.open(source) as picture:
            return picture.convert("RGBA")
    except OSError as problem:
        raise entry.error(str(problem)) from None


def split_frames(entry, picture):
    count = entry.integer("frames", 1)
    if count < 1 or picture.height % count:
        raise entry.error(f"{picture.height} rows do not divide into {count} frames")
    height = picture.height // count
    return [picture.crop((0, top, picture.width, top + height))
            for top in range(0, picture.height, height)]


def _render(entry, folder):
    picture = load_picture(entry)
    if entry.choice("colors", ("greys", "any")) == "greys":
        _check_greys(entry, picture)
    frames = split_frames(entry, picture)
    width, height = frames[0].size
    mask = entry.choice("mask", ("box", "exact", "none"))
    file = f"sprites/{entry.name}.png"
    picture.save(new_file(folder, file))
    return entry.numbered({
        "file": file, "width": width, "height": height, "frames": len(frames),
        "origin": _origin(entry, width, height), "mask": mask, "box": _box(entry, mask, frames),
    })


def _check_greys(entry, picture):
    for _, color in picture.getcolors(picture.width * picture.height):
        if color[3] != 0 and color not in GREYS:
            y, x = divmod(list(picture.getdata()).index(color), picture.width)
            raise entry.error(f"pixel {x},{y} is #{bytes(color).hex()}, not one of the four greys")


def _origin(entry, width, height):
    if entry.options.get("origin") == "center":
        return [width // 2, height // 2]
    return entry.integers("origin", 2, [0, 0])


def _box(entry, mask, frames):
    if mask != "box" and "box" in entry.options:
        raise entry.error(f"mask={mask} takes no box")
    if mask == "exact":
        return _opaque_bounds(entry, frames)
    width, height = frames[0].size
    left, top, right, bottom = box = entry.integers("box", 4, [0, 0, width - 1, height - 1])
    if left > right or top > bottom:
        raise entry.error("a box is left,top,right,bottom")
    return box


def _opaque_bounds(entry, frames):
    bounds = [box for frame in frames if (box := frame.getchannel("A").getbbox())]
    if not bounds:
        raise entry.error("mask=exact needs an opaque pixel")
    lefts, tops, rights, bottoms = zip(*bounds)
    return [min(lefts), min(tops), max(rights) - 1, max(bottoms) - 1]
