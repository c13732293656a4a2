"""Reads a tileset's brushes and holds them against its collision codes."""

import json

from brushes import KINDS
from source import Mistake, read_lines

TILESET_COUNT = 3
NO_TILE = "0"
NO_COLLISION = "6"
GROWTH_SURFACES = ("floor", "ceiling", "wall")


def _read_tile(word, brush, masks):
    index = word.number()
    if index >= len(masks) or masks[index] == NO_TILE:
        raise Mistake(word.place, f"cell {index} of the tileset holds no tile")
    if (masks[index] != NO_COLLISION) != brush.SOLID:
        raise Mistake(word.place, f"tile {index} must {'' if brush.SOLID else 'not '}collide")
    return index


def _read_heading(kind, name, options, tileset):
    brush = KINDS[kind.one_of(KINDS)](name.text, tileset)
    for key, value in (word.option() for word in options):
        match key.one_of(("symbol", "width", "mirrors", *GROWTH_SURFACES)):
            case "symbol":
                brush.symbol = value.text
            case "width":
                brush.width = value.number()
            case "mirrors":
                brush.mirrors = True
            case surface:
                brush.grows_on, brush.grows_percent = surface, value.number()
    return brush


def read_brushes(folder, tileset):
    """The brushes of one tileset, by name: a heading each, then an indented line for each role."""
    masks = json.loads((folder / f"tileset_info{tileset}.json").read_bytes())["masks"]
    headings = []
    for first, *rest in read_lines(folder / f"brushes{tileset}.txt"):
        if not rest:
            raise Mistake(first.place, f"nothing follows '{first.text}'")
        if first.place.column == 1 or not headings:
            headings.append((first.place, _read_heading(first, rest[0], rest[1:], tileset)))
        else:
            brush = headings[-1][1]
            brush.tiles[first.one_of(brush.ROLES)] = [_read_tile(w, brush, masks) for w in rest]

    for place, brush in headings:
        if missing := [role for role in brush.ROLES if role not in brush.tiles]:
            raise Mistake(place, f"{brush.name} has no tiles for: {', '.join(missing)}")
    return {brush.name: brush for _, brush in headings}
