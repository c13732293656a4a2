#!/usr/bin/python3
"""Finds the screens whose walls make nearly the same shape. See docs/rooms.md.

A screen's outline is the set of its cells that read as wall: ground, solid objects and
breakable rock. Two outlines are compared cell by cell, also with one of them mirrored or
moved by a cell, since a copy drawn the other way round or a cell aside reads as the same
shape. The score is the number of cells in which they still differ: the lower, the nearer.
"""

import argparse
from dataclasses import dataclass
from itertools import combinations
from pathlib import Path
import sys

from PIL import Image, ImageDraw

from grid import COLUMNS, MAP_NAMES, ROWS
from layout import lay_out
from preview import (
    COOLED_MAP_NAME,
    NOTE_COLOUR,
    ROCK,
    ROOM_HEIGHT,
    ROOM_WIDTH,
    _left_after_cooling,
    _left_while_hot,
    draw_room,
)
from source import Mistake
from world import World

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# Moving a copy by more than a cell changes where its ledges meet the room's edges.
LARGEST_SHIFT = 1
GAP = 8
LABEL_HEIGHT = 12


@dataclass(frozen=True)
class Screen:
    room: object
    cooled: bool
    outline: frozenset

    def __str__(self):
        return f"{self.room}{' cooled' if self.cooled else ''}"


def _is_rock(type_name, types):
    """Breakable rock and its kinds read as wall until they are broken."""
    while type_name in types:
        if type_name == ROCK[0]:
            return True
        type_name = types[type_name].parent
    return False


def outline_of(room, sprites, types, cooled=False):
    """The room's wall cells, as the player sees them in that state."""
    instances = lay_out(room, sprites)
    instances = _left_after_cooling(instances) if cooled else _left_while_hot(instances)
    cells = set()
    for instance in instances:
        mark = room.marks.get((instance.layer, instance.cell))
        if mark is None:
            continue
        walled = mark.meaning.is_ground or mark.meaning.has("solid")
        if walled or _is_rock(instance.type, types):
            cells.update(cell for cell in mark.cells() if 0 <= cell[0] < COLUMNS)
    return frozenset(cells)


def _bits(cells):
    return sum(1 << (j * COLUMNS + i) for i, j in cells)


def _moved(cells, mirror, dx, dy):
    """The outline mirrored and moved; the edge cells stretch into the room's lost margin."""

    def source(i, j):
        i = min(max(i - dx, 0), COLUMNS - 1)
        j = min(max(j - dy, 0), ROWS - 1)
        return (COLUMNS - 1 - i if mirror else i), j

    return {(i, j) for i in range(COLUMNS) for j in range(ROWS) if source(i, j) in cells}


def _variants(cells):
    shifts = range(-LARGEST_SHIFT, LARGEST_SHIFT + 1)
    return [
        (_bits(_moved(cells, mirror, dx, dy)), mirror, dx, dy)
        for mirror in (False, True)
        for dx in shifts
        for dy in shifts
    ]


@dataclass(frozen=True)
class Pair:
    score: int
    first: Screen
    second: Screen
    mirror: bool
    shift: tuple

    def __str__(self):
        how = [word for word, used in (("mirrored", self.mirror), ("moved", any(self.shift))) if used]
        moved = f" by {self.shift[0]},{self.shift[1]}" if any(self.shift) else ""
        return f"{self.score:4}  {self.first}  ~  {self.second}  {' and '.join(how)}{moved}".rstrip()


def nearest_pairs(screens):
    """Every pair of screens, the nearest first. A room is not compared with itself."""
    variants = {screen: _variants(screen.outline) for screen in screens}
    pairs = []
    for first, second in combinations(screens, 2):
        if first.room is second.room:
            continue
        target = _bits(second.outline)
        score, mirror, dx, dy = min(
            ((bits ^ target).bit_count(), mirror, dx, dy) for bits, mirror, dx, dy in variants[first]
        )
        pairs.append(Pair(score, first, second, mirror, (dx, dy)))
    return sorted(pairs, key=lambda pair: pair.score)


def screens_of(world, map_names):
    """Each room once, and the kilns' rooms again once cooled where that changes their walls."""
    sprites, types = world.catalogue.sprites, world.catalogue.types
    screens = []
    for name in map_names:
        for room in world.maps[name].rooms.values():
            hot = Screen(room, False, outline_of(room, sprites, types))
            screens.append(hot)
            if name == COOLED_MAP_NAME:
                cooled = outline_of(room, sprites, types, cooled=True)
                if cooled != hot.outline:
                    screens.append(Screen(room, True, cooled))
    return screens


def draw_pairs(pairs, sprites):
    """Each pair side by side, a row to a pair, with its score over it."""
    row_height = LABEL_HEIGHT + ROOM_HEIGHT + GAP
    canvas = Image.new("RGB", (2 * ROOM_WIDTH + GAP, row_height * len(pairs)), "#000000")
    pen = ImageDraw.Draw(canvas)
    for row, pair in enumerate(pairs):
        y = row * row_height
        pen.text((2, y), str(pair).strip(), NOTE_COLOUR)
        for column, screen in enumerate((pair.first, pair.second)):
            picture = draw_room(screen.room, sprites, cooled=screen.cooled)
            canvas.paste(picture, (column * (ROOM_WIDTH + GAP), y + LABEL_HEIGHT))
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("maps", nargs="*", metavar="map", help="all seven by default")
    parser.add_argument("--pairs", type=int, default=30, help="how many of the nearest to list")
    parser.add_argument("-o", "--out", type=Path, help="draws the listed pairs side by side")
    parser.add_argument("--assets", type=Path, default=ASSETS)
    arguments = parser.parse_args()
    if unknown := set(arguments.maps) - set(MAP_NAMES):
        parser.error(f"the maps are: {' '.join(MAP_NAMES)}, not {' '.join(sorted(unknown))}")
    try:
        world = World(arguments.assets)
        pairs = nearest_pairs(screens_of(world, arguments.maps or MAP_NAMES))[: arguments.pairs]
        for pair in pairs:
            print(pair)
        if arguments.out:
            draw_pairs(pairs, world.catalogue.sprites).save(arguments.out)
    except Mistake as mistake:
        sys.exit(str(mistake))


if __name__ == "__main__":
    main()
