"""Fonts: a system bitmap font is shipped with its licence; one of our own is made from a sheet."""

import gzip
import re
import shutil
from functools import partial
from pathlib import Path

from cache import Job, new_file, tool_files
from xpm import read_xpm

OPTIONS = ("package", "file", "cell", "ascent", "line_height", "baseline", "middle", "low_left",
           "centred", "full_width_marks", "digits_from")
SYSTEM_FONTS = Path("/usr/share/fonts/X11/misc")
SYSTEM_DOCS = Path("/usr/share/doc")
FIRST_CHARACTER = ord(" ")


def job(entry):
    if "package" in entry.options:
        render = _copy_system_font
        sources = [SYSTEM_FONTS / entry.options.get("file", ""),
                   SYSTEM_DOCS / entry.options["package"] / "copyright"]
    else:
        render, sources = _convert_sheet, [entry.beside(".xpm")]
    for source in sources:
        if not source.is_file():
            raise entry.error(f"{source} is missing")
    return Job(partial(render, entry, *sources), sources + tool_files("fonts", "xpm"),
               entry.options)


def _record(entry, file):
    record = {key: entry.integer(key) for key in ("line_height", "baseline", "middle")}
    if None in record.values():
        raise entry.error("needs line_height, baseline and middle")
    record = {"file": file, **record}
    for placement in ("low_left", "centred", "full_width_marks"):
        if placement in entry.options:
            record[placement] = _code_points(entry, placement, entry.options[placement])
    if "digits_from" in entry.options:
        record["digits_from"] = entry.options["digits_from"]
    return record


def _code_points(entry, key, text):
    """Hexadecimal code points, such as 3002,FF0C."""
    if not re.fullmatch(r"[0-9A-Fa-f]{4,6}(,[0-9A-Fa-f]{4,6})*", text):
        raise entry.error(f"{key} takes hexadecimal code points, not '{text}'")
    return [int(code, 16) for code in text.split(",")]


def _copy_system_font(entry, font, licence, folder):
    # Unpacked here, because FreeType would unpack it again at every seek.
    content = font.read_bytes()
    file = f"fonts/{font.name.removesuffix('.gz')}"
    new_file(folder, file).write_bytes(gzip.decompress(content) if font.suffix == ".gz" else content)
    shutil.copyfile(licence, folder / f"fonts/{entry.options['package']}.licence.txt")
    return _record(entry, file)


def _convert_sheet(entry, sheet, folder):
    record = _record(entry, f"fonts/{entry.name}.bdf")
    picture = read_xpm(sheet).getchannel("A")
    width, height = entry.integers("cell", 2, [0, 0])
    if min(width, height) < 1 or picture.width % width or picture.height % height:
        raise entry.error("needs cell=WIDTH,HEIGHT that divides the sheet")
    cells = [picture.crop((x, y, x + width, y + height))
             for y in range(0, picture.height, height) for x in range(0, picture.width, width)]
    ascent = entry.integer("ascent", height)
    new_file(folder, record["file"]).write_text(_bdf(entry.name, cells, ascent))
    return record


def _bdf(name, cells, ascent):
    width, height = cells[0].size
    bounds = f"{width} {height} 0 {ascent - height}"
    lines = ["STARTFONT 2.1", f"FONT {name}", f"SIZE {height} 72 72", f"FONTBOUNDINGBOX {bounds}",
             "STARTPROPERTIES 5", f"PIXEL_SIZE {height}", f"FONT_ASCENT {ascent}",
             f"FONT_DESCENT {height - ascent}", 'CHARSET_REGISTRY "ISO10646"',
             'CHARSET_ENCODING "1"', "ENDPROPERTIES", f"CHARS {len(cells)}"]
    for code, cell in enumerate(cells, FIRST_CHARACTER):
        bitmap = cell.convert("1").tobytes().hex("\n", (width + 7) // 8).upper()
        lines += [f"STARTCHAR U+{code:04X}", f"ENCODING {code}",
                  f"SWIDTH {width * 1000 // height} 0", f"DWIDTH {width} 0", f"BBX {bounds}",
                  "BITMAP", bitmap, "ENDCHAR"]
    return "\n".join([*lines, "ENDFONT", ""])
