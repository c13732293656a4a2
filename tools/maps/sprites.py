"""Sizes and origins of sprites, read from the sprite manifests."""

from dataclasses import dataclass
from pathlib import Path
import re
import struct
from xml.etree import ElementTree

from source import Mistake, read_lines


@dataclass(frozen=True)
class Sprite:
    picture: Path
    width: int
    height: int
    origin: tuple
    frames: int = 1


def _xpm_size(path):
    return re.search(r'"\s*(\d+)\s+(\d+)\s', path.read_text(encoding="utf-8")).groups()


def _svg_size(path):
    root = ElementTree.parse(path).getroot()
    return [root.get(name).removesuffix("px") for name in ("width", "height")]


def _png_size(path):
    return struct.unpack(">II", path.read_bytes()[16:24])


SIZE_READERS = {".xpm": _xpm_size, ".svg": _svg_size, ".png": _png_size}


class Sprites:
    def __init__(self, assets):
        self._lines = {
            words[0].text: words
            for manifest in sorted(assets.rglob("sprites.txt"))
            for words in read_lines(manifest, comment="#")
        }

    def find(self, name):
        """The sprite of that name, or None when no manifest lists it."""
        if name not in self._lines:
            return None
        first, *words = self._lines[name]
        options = {key.text: value.text for key, value in (word.option() for word in words)}
        pictures = [Path(first.place.file).with_name(name + suffix) for suffix in SIZE_READERS]
        picture = next((path for path in pictures if path.exists()), None)
        if picture is None:
            raise Mistake(first.place, f"{name} has no picture")

        width, height = map(int, SIZE_READERS[picture.suffix](picture))
        frames = int(options.get("frames", 1))
        height //= frames
        origin = options.get("origin", "0,0")
        x, y = (width // 2, height // 2) if origin == "center" else map(int, origin.split(","))
        return Sprite(picture, width, height, (x, y), frames)
