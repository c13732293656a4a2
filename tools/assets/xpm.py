"""Reads XPM pictures. Pillow's own reader cannot say on which line a picture is wrong."""

import re

from PIL import Image, ImageColor

from errors import error_at

COMMENT_OR_STRING = re.compile(r'/\*.*?\*/|"([^"\n]*)"', re.DOTALL)
COLOR = re.compile(r"\sc\s+(\S+)")


def read_xpm(path):
    strings = list(_strings(path.read_text(encoding="utf-8")))
    line, header = strings[0] if strings else (1, "")
    if not re.fullmatch(r"\s*([1-9]\d*\s+){3}[1-9]\s*", header):
        raise error_at(path, line, 'expected "WIDTH HEIGHT COLOURS CHARACTERS_PER_PIXEL"')
    width, height, color_count, step = map(int, header.split())
    palette = dict(_color(path, *string, step) for string in strings[1:1 + color_count])
    rows = strings[1 + color_count:]
    if len(rows) != height:
        raise error_at(path, line, f"the picture has {len(rows)} rows, not {height}")
    pixels = b"".join(_row(path, *row, width, step, palette) for row in rows)
    return Image.frombytes("RGBA", (width, height), pixels)


def _strings(text):
    line, position = 1, 0
    for match in COMMENT_OR_STRING.finditer(text):
        line += text.count("\n", position, match.start())
        position = match.start()
        if match[1] is not None:
            yield line, match[1]


def _color(path, line, text, step):
    match = COLOR.search(text, step)
    if not match:
        raise error_at(path, line, 'expected a colour, such as "@ c #ffffff"')
    if match[1].lower() == "none":
        return text[:step], bytes(4)
    try:
        return text[:step], bytes(ImageColor.getcolor(match[1], "RGBA"))
    except ValueError:
        raise error_at(path, line, f"unknown colour '{match[1]}'") from None


def _row(path, line, text, width, step, palette):
    if len(text) != width * step:
        raise error_at(path, line, f"this row has {len(text)} characters, not {width * step}")
    try:
        return b"".join(palette[text[x:x + step]] for x in range(0, len(text), step))
    except KeyError as unknown:
        raise error_at(path, line, f"{unknown} is not one of the picture's colours") from None
