"""The measures of cells, rooms and maps."""

from enum import Enum
import re

CELL = 16
COLUMNS = 19
ROWS = 12
MAP_SIZE = 32
MAP_NAMES = [f"map{number}" for number in range(7)]

PLAYER, FOREGROUND = LAYERS = ("player", "foreground")

# Column by column, the order in which a map file lists a layer.
CELLS = [(i, j) for i in range(COLUMNS) for j in range(ROWS)]


class Side(Enum):
    """A side of a room or cell: its step, and its bit among a room's door marks."""

    UP = (0, -1, 2)
    DOWN = (0, 1, 8)
    LEFT = (-1, 0, 4)
    RIGHT = (1, 0, 1)

    def __init__(self, dx, dy, door_bit):
        self.dx, self.dy, self.door_bit = dx, dy, door_bit

    def __str__(self):
        return self.name.lower()

    @property
    def opposite(self):
        return next(side for side in Side if (side.dx, side.dy) == (-self.dx, -self.dy))

    def step(self, cell):
        return cell[0] + self.dx, cell[1] + self.dy

    def edge(self):
        """The room's cells along this side, in the same order for opposite sides."""
        return [cell for cell in CELLS if not in_room(self.step(cell))]


SIDES = {str(side): side for side in Side}


def in_room(cell):
    return 0 <= cell[0] < COLUMNS and 0 <= cell[1] < ROWS


def is_room_id(text):
    return bool(re.fullmatch(r"[0-9]{4}", text)) and max(room_position(text)) < MAP_SIZE


def room_position(room_id):
    return int(room_id[:2]), int(room_id[2:])


def room_id_at(position):
    return f"{position[0]:02}{position[1]:02}"


def uid(map_name, room_id, layer, cell):
    """Depends on nothing but the spot, so that editing a room never disturbs a saved game."""
    column, row = room_position(room_id)
    room = (MAP_NAMES.index(map_name) * MAP_SIZE + column) * MAP_SIZE + row
    return ((room * len(LAYERS) + LAYERS.index(layer)) * COLUMNS + cell[0]) * ROWS + cell[1]
