#!/usr/bin/python3
"""Draws a labelled contact sheet of sprites, straight from their sources."""

import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import sprites
from cache import TOOLS
from errors import AssetError
from manifest import read_manifest

ASSETS = TOOLS.parent.parent / "assets"
PAPER, BACKDROP, LABEL = "#14181f", "#2c4058", "#ffd98a"  # no greys, so ink and holes both show
GAP = 8
LABEL_HEIGHT = 12


def entries_under(folder):
    return [entry for path in sorted(folder.rglob("sprites.txt"))
            for entry in read_manifest(path, sprites.OPTIONS)]


def select(subject):
    """The sprites meant by a folder, a picture's path or a sprite's name."""
    path = Path(subject)
    if path.is_dir():
        found = entries_under(path)
    else:
        candidates = entries_under(path.parent if path.is_file() else ASSETS)
        found = [entry for entry in candidates if entry.name == path.stem]
    if not found:
        raise AssetError(f"{subject}: no manifest lists such a sprite")
    return found


def flow(pictures, width, gap):
    """Sets pictures side by side like words, wrapping at `width`."""
    places, x, y, bottom, right = [], 0, 0, 0, 0
    for picture in pictures:
        if x and x + picture.width > width:
            x, y = 0, bottom + gap
        places.append((x, y))
        right, bottom = max(right, x + picture.width), max(bottom, y + picture.height)
        x += picture.width + gap
    page = Image.new("RGBA", (right, bottom), PAPER)
    for picture, place in zip(pictures, places):
        page.paste(picture, place)
    return page


def enlarge(frame, scale):
    backed = Image.alpha_composite(Image.new("RGBA", frame.size, BACKDROP), frame)
    return backed.resize((frame.width * scale, frame.height * scale), Image.Resampling.NEAREST)


def card(entry, scale, width):
    frames = sprites.split_frames(entry, sprites.load_picture(entry))
    strip = flow([enlarge(frame, scale) for frame in frames], width, GAP // 2)
    font = ImageFont.load_default()
    label = f"{entry.name} {frames[0].width}x{frames[0].height}"
    size = (max(strip.width, int(font.getlength(label))), strip.height + LABEL_HEIGHT)
    picture = Image.new("RGBA", size, PAPER)
    ImageDraw.Draw(picture).text((0, 0), label, LABEL, font)
    picture.paste(strip, (0, LABEL_HEIGHT))
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="+", metavar="FOLDER_OR_SPRITE")
    parser.add_argument("-o", "--output", type=Path, required=True)
    parser.add_argument("--scale", type=int, default=4)
    parser.add_argument("--width", type=int, default=1400, help="where rows wrap, in pixels")
    arguments = parser.parse_args()
    try:
        cards = [card(entry, arguments.scale, arguments.width)
                 for subject in arguments.subjects for entry in select(subject)]
    except AssetError as mistake:
        sys.exit(str(mistake))
    flow(cards, arguments.width, 2 * GAP).save(arguments.output)


if __name__ == "__main__":
    main()
