"""Opens the picture sources for the preview."""

import io
import re
import subprocess

from PIL import Image, ImageColor

TRANSPARENT = (0, 0, 0, 0)


def _open_xpm(path):
    # Pillow's own reader cannot cope with a transparent colour that is in use.
    header, *lines = re.findall(r'"([^"]*)"', path.read_text(encoding="utf-8"))
    width, height, colour_count = map(int, header.split()[:3])
    colours = {}
    for line in lines[:colour_count]:
        name = line.split()[-1]
        colours[line[0]] = TRANSPARENT if name == "None" else ImageColor.getcolor(name, "RGBA")
    picture = Image.new("RGBA", (width, height))
    picture.putdata([colours[pixel] for row in lines[colour_count:] for pixel in row])
    return picture


def open_picture(path):
    if path.suffix == ".xpm":
        return _open_xpm(path)
    if path.suffix == ".svg":
        path = io.BytesIO(subprocess.check_output(["rsvg-convert", path]))
    return Image.open(path).convert("RGBA")
