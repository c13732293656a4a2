#!/usr/bin/python3
"""Draws rooms, or a whole map, from the plans. Needs Pillow. See docs/rooms.md."""

import argparse
from dataclasses import replace
from functools import cache
from pathlib import Path
import sys

from PIL import Image, ImageDraw, ImageOps

from checks import find_mistakes
from grid import CELL, COLUMNS, MAP_NAMES, ROWS, room_position
from layout import TILE_OBJECT, lay_out
from pictures import open_picture
from source import Mistake
from world import World

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ROOM_WIDTH, ROOM_HEIGHT = COLUMNS * CELL, ROWS * CELL
TILESET_COLUMNS = 16
NO_ROOM_COLOUR = "#1c2030"
NOTE_COLOUR = "#ffb040"

open_cached = cache(open_picture)

WATER = {"obj_lavacen", "obj_lavadeep", "obj_water_lv1", "obj_water_lv2"}
SURFACE = "obj_lavacen"
# The level at which a room's set-up quest, or a staged water type, takes its water away.
DRAINED_AT = {"qu_005": 1, "qu_006": 2, "qu_007": 3, "qu_009": 3}
WATER_GONE_AT = {"obj_water_lv1": 1, "obj_water_lv2": 2}
# Rooms with this quest lose their water a row of surface at a time: each pump takes it down to
# the next surface row of their area, a column of joined rooms.
STAGED = "qu_008"
# Once the kilns are cooled their lava sets as rock, the falls' sources dry up and what swam in the
# lava is gone; the drillers that sleep under it come out of their pockets.
COOLED_MAP_NAME = "map3"
LAVA, LAVA_FALL = "obj_hotlava", "obj_hotlava_flow"
LAVA_BODY, LAVA_MOUND = "spr_hotlava_fill", "spr_hotlava_mound"
LAVA_FALL_END = "spr_lavaflow_splashflow"
TURNS_TO_ROCK = {LAVA, LAVA_FALL}
DRIES_UP = {"obj_lavaflow_source", "obj_fireball", "obj_steam_cloud_generator"}
ROCK = ("obj_wall2", "spr_rock")
# An armoured driller placed in lava is gone while it is hot; once it has cooled, the driller
# clears the rock of its own cell and of the cells beside and above it.
SLEEPS_IN_LAVA = "obj_driller_new"


def _area_row(room, cell_row):
    """The row counted from the top of the map, for rooms that are joined one above another."""
    return room_position(room.id)[1] * ROWS + cell_row


def _staged_surface(rooms, sprites, water_level):
    """For each column of the map, the row of the surface that the staged rooms keep after that
    many pumps; None once they are dry."""
    surfaces = {}
    for room in rooms:
        if room.quest != STAGED:
            continue
        column = room_position(room.id)[0]
        rows = {_area_row(room, i.cell[1]) for i in lay_out(room, sprites) if i.type == SURFACE}
        surfaces.setdefault(column, set()).update(rows)
    return {
        column: sorted(rows)[water_level] if water_level < len(rows) else None
        for column, rows in surfaces.items()
    }


def _molten(instances):
    """The hot lava as the room's start draws it. A cell under lava is the pool's body, and one
    with no lava beside or under it wells up on its own, as a mound; the end of a fall splashes."""
    lava = {i.cell for i in instances if i.type == LAVA}
    falls = {i.cell for i in instances if i.type == LAVA_FALL}

    def drawn(instance):
        column, row = instance.cell
        if instance.type == LAVA:
            if (column, row - 1) in lava:
                return replace(instance, sprite=LAVA_BODY)
            if not {(column - 1, row), (column + 1, row), (column, row + 1)} & lava:
                return replace(instance, sprite=LAVA_MOUND)
        if instance.type == LAVA_FALL and (column, row + 1) not in falls:
            return replace(instance, sprite=LAVA_FALL_END)
        return instance

    return [drawn(i) for i in instances]


def _first_frame(instance, frames):
    """Lava churns, each cell a frame on from its neighbour along a pool or down a fall."""
    column, row = instance.cell
    along = {LAVA: column, LAVA_FALL: row}.get(instance.type, 0)
    return along % frames


def _left_after_pumps(room, instances, water_level, surfaces):
    """The instances that the room keeps once that many pumps have run. A submarine that no longer
    floats is taken away with the water."""
    if water_level >= DRAINED_AT.get(room.quest, len(DRAINED_AT) + 1):
        return [i for i in instances if i.type not in WATER | {"obj_vacant_sub"}]
    if room.quest == STAGED:
        surface = surfaces.get(room_position(room.id)[0])

        def drained(i):
            return i.type in WATER and (surface is None or _area_row(room, i.cell[1]) < surface)

        return [i for i in instances if not drained(i)]
    return [i for i in instances if water_level < WATER_GONE_AT.get(i.type, water_level + 1)]


def _left_after_cooling(instances):
    """The instances that the kilns keep once their lava has cooled."""
    kept = [i for i in instances if i.type not in DRIES_UP]
    setting = [
        replace(i, type=ROCK[0], sprite=ROCK[1]) if i.type in TURNS_TO_ROCK else i for i in kept
    ]
    pockets = {
        (column + across, row + up)
        for column, row in (i.cell for i in setting if i.type == SLEEPS_IN_LAVA)
        for across in (-1, 0, 1)
        for up in (-1, 0)
    }
    return [i for i in setting if not (i.type == ROCK[0] and i.cell in pockets)]


def _left_while_hot(instances):
    """The instances that the kilns keep while their lava is hot, drawn as the room's start
    draws them."""
    lava = {i.cell for i in instances if i.type in TURNS_TO_ROCK}
    return _molten([i for i in instances if not (i.type == SLEEPS_IN_LAVA and i.cell in lava)])


def _picture_of(instance, sprites):
    """The instance's first frame and its origin, or None when its sprite is not drawn yet."""
    if instance.type == TILE_OBJECT:
        name, index = instance.sprite.split("_")
        y, x = (CELL * n for n in divmod(int(index), TILESET_COLUMNS))
        sheet = open_cached(sprites.find(name).picture)
        return sheet.crop((x, y, x + CELL, y + CELL)), (CELL // 2, CELL // 2)
    if sprite := sprites.find(instance.sprite):
        top = _first_frame(instance, sprite.frames) * sprite.height
        picture = open_cached(sprite.picture).crop((0, top, sprite.width, top + sprite.height))
        return picture, sprite.origin
    return None


def _draw_posed(canvas, picture, origin, instance):
    # On a square with the origin in its middle, mirroring and turning leave the origin in place.
    reach = max(picture.size) + max(map(abs, origin))
    square = Image.new("RGBA", (2 * reach, 2 * reach))
    square.paste(picture, (reach - origin[0], reach - origin[1]))
    if instance.pose.mirror:
        square = ImageOps.mirror(square)
    if instance.pose.flip:
        square = ImageOps.flip(square)
    square = square.rotate(instance.pose.turn)
    canvas.paste(square, tuple(round(n) - reach for n in instance.position), square)


def _draw_symbol(canvas, mark):
    x, y = (CELL * n for n in mark.cell)
    pen = ImageDraw.Draw(canvas)
    pen.rectangle((x + 1, y + 1, x + CELL - 2, y + CELL - 2), outline=NOTE_COLOUR)
    pen.text((x + 5, y + 2), mark.symbol.encode("ascii", "replace").decode(), NOTE_COLOUR)


def draw_room(room, sprites, water_level=0, surfaces=None, cooled=False):
    def depth(instance):
        """Ground, then objects, then scenery, as in play."""
        mark = room.marks.get((instance.layer, instance.cell))
        return 0 if mark and mark.meaning.is_ground else 2 if instance.type == TILE_OBJECT else 1

    canvas = Image.new("RGB", (ROOM_WIDTH, ROOM_HEIGHT))
    instances = _left_after_pumps(room, lay_out(room, sprites), water_level, surfaces or {})
    instances = _left_after_cooling(instances) if cooled else _left_while_hot(instances)
    for instance in sorted(instances, key=depth):
        if found := _picture_of(instance, sprites):
            _draw_posed(canvas, *found, instance)
        else:
            _draw_symbol(canvas, room.marks[instance.layer, instance.cell])
    return canvas


def draw_rooms(rooms, sprites, scale, water_level=0, surfaces=None, cooled=False):
    """The rooms as they lie in their map, each with its id in the corner."""
    columns, rows = zip(*(room_position(room.id) for room in rooms))
    width, height = ROOM_WIDTH * scale, ROOM_HEIGHT * scale
    size = ((max(columns) - min(columns) + 1) * width, (max(rows) - min(rows) + 1) * height)
    canvas = Image.new("RGB", size, NO_ROOM_COLOUR)
    for room, column, row in zip(rooms, columns, rows):
        picture = draw_room(room, sprites, water_level, surfaces, cooled).resize((width, height), Image.NEAREST)
        ImageDraw.Draw(picture).text((2, 1), room.id, NOTE_COLOUR)
        canvas.paste(picture, ((column - min(columns)) * width, (row - min(rows)) * height))
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("map", choices=MAP_NAMES)
    parser.add_argument("rooms", nargs="*", metavar="room", help="all of them by default")
    parser.add_argument("-o", "--out", type=Path, required=True, help="the picture to write")
    parser.add_argument("--scale", type=int, default=2)
    parser.add_argument("--assets", type=Path, default=ASSETS)
    parser.add_argument(
        "--water-level", type=int, default=0, help="draws the rooms after that many pumps have run"
    )
    parser.add_argument(
        "--cooled", action="store_true", help="draws the kilns after their lava has cooled"
    )
    arguments = parser.parse_args()
    if arguments.cooled and arguments.map != COOLED_MAP_NAME:
        parser.error(f"only {COOLED_MAP_NAME} cools")

    try:
        world = World(arguments.assets)
        rooms = world.maps[arguments.map].rooms
        wanted = arguments.rooms or list(rooms)
        if not wanted or not set(wanted) <= set(rooms):
            parser.error(f"the rooms of {arguments.map} are: {' '.join(rooms) or 'none'}")
        chosen = [rooms[room_id] for room_id in wanted]
        sprites = world.catalogue.sprites
        surfaces = _staged_surface(rooms.values(), sprites, arguments.water_level)
        picture = draw_rooms(
            chosen, sprites, arguments.scale, arguments.water_level, surfaces, arguments.cooled
        )
        picture.save(arguments.out)
    except Mistake as mistake:
        sys.exit(str(mistake))

    # An unfinished world is still worth looking at, so these do not stop the drawing.
    for mistake in find_mistakes(world):
        print(mistake, file=sys.stderr)


if __name__ == "__main__":
    main()
