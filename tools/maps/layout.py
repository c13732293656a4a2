"""Turns a room's marks into the instances that the game creates."""

from dataclasses import dataclass
from random import Random

import grid
from brushes import Ground, Pose, Spot
from grid import CELL, CELLS, FOREGROUND, LAYERS, PLAYER, Side
from source import Mistake

TILE_OBJECT = "obj_tile"
COSINE_AND_SINE = {0: (1, 0), 90: (0, 1), 180: (-1, 0), 270: (0, -1)}
GROWTH_SUPPORTS = {"floor": [Side.DOWN], "ceiling": [Side.UP], "wall": [Side.LEFT, Side.RIGHT]}


@dataclass(frozen=True)
class Instance:
    type: str
    sprite: str
    layer: str
    cell: tuple
    position: tuple
    pose: Pose
    methods: tuple = ()


def _centre(cell):
    return tuple(CELL * n + CELL // 2 for n in cell)


def _turned_position(mark, sprites):
    """Where the origin goes so that the sprite turns about its own centre."""
    x, y = _centre(mark.cell)
    if not mark.meaning.pose.turn:
        return x, y
    sprite = sprites.find(mark.meaning.type.sprite)
    if sprite is None:
        raise Mistake(mark.place, f"cannot turn {mark.meaning.type.sprite}: no manifest lists it")
    dx, dy = sprite.width / 2 - sprite.origin[0], sprite.height / 2 - sprite.origin[1]
    cos, sin = COSINE_AND_SINE[mark.meaning.pose.turn]
    return x + dx - (dx * cos + dy * sin), y + dy - (dy * cos - dx * sin)


def _object(mark, sprites):
    meaning = mark.meaning
    position = _turned_position(mark, sprites)
    name, sprite = meaning.type.name, meaning.type.sprite
    return Instance(name, sprite, mark.layer, mark.cell, position, meaning.pose, meaning.methods)


def _spot(room, layer, cell):
    i, j = cell
    mark = room.marks.get((layer, cell))
    pattern, pattern_cell = room.pattern_spot(cell)

    def is_same(dx, dy):
        other = room.mark_at(layer, (i + dx, j + dy))
        return bool(mark and other) and other.symbol == mark.symbol

    return Spot(
        place=mark.place if mark else room.place_of(cell),
        pose=mark.meaning.pose if mark else Pose(),
        chance=Random(grid.uid(room.map.name, pattern.id, layer, pattern_cell)),
        is_ground=lambda dx, dy: room.is_ground((i + dx, j + dy)),
        is_same=is_same,
        is_outside=lambda dx, dy: not grid.in_room((i + dx, j + dy)),
    )


def _tile(brush, spot, layer, cell):
    tile = brush.pick(spot)
    tile_id = f"tileset{brush.tileset}_{tile.index}"
    return Instance(TILE_OBJECT, tile_id, layer, cell, _centre(cell), tile.pose.combined(spot.pose))


def _growth(room):
    """Small scenery that sprouts by itself on flat ground, in cells of bare air or water."""
    marks = room.marks.values()
    taken = {cell for mark in marks if not mark.meaning.has("water") for cell in mark.cells()}
    flat = {mark.cell for mark in marks if isinstance(mark.meaning.brush, Ground)}
    for cell in CELLS:
        free = [layer for layer in (FOREGROUND, PLAYER) if (layer, cell) not in room.marks]
        if cell in taken or not free:
            continue
        spot = _spot(room, free[0], cell)
        for brush in room.growth:
            supported = any(side.step(cell) in flat for side in GROWTH_SUPPORTS[brush.grows_on])
            if supported and spot.chance.random() * 100 < brush.grows_percent:
                yield _tile(brush, spot, free[0], cell)
                break


def lay_out(room, sprites):
    """The room's instances in the order of a map file: by layer, then column, then row."""
    instances = list(_growth(room))
    for (layer, cell), mark in room.marks.items():
        if mark.meaning.brush:
            instances.append(_tile(mark.meaning.brush, _spot(room, layer, cell), layer, cell))
        else:
            instances.append(_object(mark, sprites))
    return sorted(instances, key=lambda instance: (LAYERS.index(instance.layer), instance.cell))
