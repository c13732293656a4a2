#!/usr/bin/python3
"""Draws every frame of animation files side by side, each part posed as the game poses it, to see
that the parts stay joined and read as one body. Needs Pillow.

    tools/anim/poses.py assets/anim/crab/*.json -o crab.png [--scale 3]
"""

import argparse
import json
from pathlib import Path
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "maps"))
from pictures import open_picture  # noqa: E402
from sprites import Sprites  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"
REACH = 320  # Pixels around the owner's origin in which a part may stand.
MARGIN = 4
LABEL_HEIGHT = 12
BACKGROUND = (22, 18, 26, 255)
ORIGIN_MARK = (255, 64, 64, 255)
LABEL_COLOUR = (255, 176, 64, 255)


def part_sprites():
    """The sprite of each `obj_customN` that a layer's `asset` names."""
    sprites = {}
    for line in (ASSETS / "objects.txt").read_text(encoding="utf-8").splitlines():
        words = line.split()
        if len(words) >= 4 and words[0].startswith("obj_custom") and words[0][10:].isdigit():
            sprites[int(words[0][10:])] = words[3]
    return sprites


def subimage(sprite, index):
    sheet = open_picture(sprite.picture)
    frames = sheet.height // sprite.height
    top = (index % frames) * sprite.height
    return sheet.crop((0, top, sprite.width, top + sprite.height))


def draw_part(canvas, picture, origin, x, y, rotation, x_scale):
    ox, oy = origin
    if x_scale < 0:
        picture = picture.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        ox = picture.width - ox
    # Turned about its origin, as the game turns it: counter-clockwise on the screen.
    reach = 2 * max(picture.width, picture.height)
    turned = Image.new("RGBA", (2 * reach, 2 * reach))
    turned.paste(picture, (reach - ox, reach - oy))
    turned = turned.rotate(rotation, resample=Image.Resampling.NEAREST, center=(reach, reach))
    canvas.alpha_composite(turned, (round(x) - reach, round(y) - reach))


def draw_frame(layers, frame, sprites, names):
    """The frame on a clear canvas with the owner's origin in its middle."""
    canvas = Image.new("RGBA", (REACH, REACH))
    centre = (canvas.width // 2, canvas.height // 2)
    for layer in layers:
        name = names.get(layer["asset"])
        sprite = sprites.find(name) if name else None
        if sprite is None:
            continue
        picture = subimage(sprite, int(layer["iindex"][frame]))
        draw_part(canvas, picture, sprite.origin, centre[0] + layer["x"][frame],
                  centre[1] + layer["y"][frame], layer["rotation"][frame], layer["flip"][frame])
    return canvas


def draw_file(path, sprites, names):
    source = json.loads(Path(path).read_text(encoding="utf-8"))
    # Drawn in the order the game makes the parts, which is the layers' order.
    layers = [source[f"layer{n}"] for n in range(len(source)) if f"layer{n}" in source]
    count = len(layers[0]["x"]) if layers else 0
    frames = [draw_frame(layers, frame, sprites, names) for frame in range(count)]
    # Every frame cut to the box that holds the body in all of them, so that it does not jump.
    boxes = [box for box in (frame.getbbox() for frame in frames) if box]
    box = (min(b[0] for b in boxes) - MARGIN, min(b[1] for b in boxes) - MARGIN,
           max(b[2] for b in boxes) + MARGIN, max(b[3] for b in boxes) + MARGIN) if boxes else (0, 0, 1, 1)
    width, height = box[2] - box[0], box[3] - box[1]
    label = f"{Path(path).stem}  ({count} frames)"
    row = Image.new("RGBA", (max(width * max(count, 1), 6 * len(label)), height + LABEL_HEIGHT),
                    BACKGROUND)
    ImageDraw.Draw(row).text((2, 0), label, fill=LABEL_COLOUR)
    for index, frame in enumerate(frames):
        frame.putpixel((REACH // 2, REACH // 2), ORIGIN_MARK)
        row.alpha_composite(frame.crop(box), (width * index, LABEL_HEIGHT))
    return row


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("-o", "--output", required=True)
    parser.add_argument("--scale", type=int, default=3)
    arguments = parser.parse_args()
    sprites, names = Sprites(ASSETS), part_sprites()
    rows = [draw_file(path, sprites, names) for path in arguments.files]
    sheet = Image.new("RGBA", (max(row.width for row in rows), sum(row.height for row in rows)),
                      BACKGROUND)
    top = 0
    for row in rows:
        sheet.paste(row, (0, top))
        top += row.height
    sheet = sheet.resize((sheet.width * arguments.scale, sheet.height * arguments.scale),
                         Image.Resampling.NEAREST)
    sheet.save(arguments.output)


if __name__ == "__main__":
    main()
