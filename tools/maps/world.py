"""Loads every map's plans into rooms that know their neighbours."""

from dataclasses import dataclass, field

import grid
from grid import COLUMNS, LAYERS, ROWS, SIDES, Side
from legend import Catalogue, Meaning, tileset_number
from plans import EMPTY, read_sheet
from source import Mistake, Place, Word

WORLD_SETTINGS = ("items",)
MAP_SETTINGS = ("tileset", "growth", "default_room")
ROOM_SETTINGS = ("tileset", "growth", "quest", "join", "closed", "target", "repeat", "plan")
FALLBACK_DEFAULT_ROOM = "0808"


@dataclass(frozen=True)
class Mark:
    """One symbol in a plan."""

    symbol: str
    meaning: Meaning
    layer: str
    cell: tuple
    place: Place

    def cells(self):
        """The cells it takes up: a wide object reaches to the right, or left when mirrored."""
        width = self.meaning.type.width if self.meaning.type else 1
        step = -1 if self.meaning.pose.mirror else 1
        return [(self.cell[0] + step * n, self.cell[1]) for n in range(width)]


@dataclass
class Map:
    name: str
    rooms: dict = field(default_factory=dict)
    default_room: str = FALLBACK_DEFAULT_ROOM


class Room:
    def __init__(self, home, path, legends, catalogue):
        """`legends` are the sheets that this room's own overrides, the nearest first."""
        self.map = home
        self.id = path.stem
        self.place = Place(str(path))
        self.sheet = read_sheet(path, ROOM_SETTINGS)
        if not grid.is_room_id(self.id):
            raise Mistake(self.place, "a plan is named after its room, 0000.txt to 3131.txt")
        if not self.sheet.layers:
            raise Mistake(self.place, "the 'plan' line is missing")

        sheets = [self.sheet, *legends]
        self.tileset = next((tileset_number(w) for s in sheets for w in s.values("tileset", 1)), 0)
        self.growth = self._read_growth(sheets, catalogue)
        self.quest = next((word.text for word in self.sheet.values("quest", 1)), None)
        self.joins = self._read_sides("join")
        self.closed = self._read_sides("closed")
        self.target = tuple(word.text for word in self.sheet.values("target", 2))
        self.repeat = next((word.number() for word in self.sheet.values("repeat", 1)), 0)
        self.marks = self._read_marks(sheets, catalogue)
        self.ground = self._cells_of(lambda meaning: meaning.is_ground or meaning.has("flush"))
        self.solid = self.ground | self._cells_of(lambda meaning: meaning.has("solid"))

    def __str__(self):
        return f"{self.map.name} {self.id}"

    def neighbour(self, side):
        return self.map.rooms.get(grid.room_id_at(side.step(grid.room_position(self.id))))

    def objects(self, trait):
        return [mark for mark in self.marks.values() if mark.meaning.has(trait)]

    def place_of(self, cell):
        return self.sheet.layers[grid.PLAYER][cell].place

    def joined(self, cell):
        """The room that holds the cell, and the cell in it: beyond a joined edge, the neighbour."""
        i, j = cell
        for side in self.joins:
            beyond = (i // COLUMNS, j // ROWS)
            if beyond == (side.dx, side.dy) and (neighbour := self.neighbour(side)):
                return neighbour, (i % COLUMNS, j % ROWS)
        return self, cell

    def mark_at(self, layer, cell):
        home, cell = self.joined(cell)
        return home.marks.get((layer, cell))

    def is_ground(self, cell):
        """Beyond an edge lies the joined room; without one, the edge goes on as it is, and above
        the top of a repeating shaft its rows go on repeating."""
        home, (i, j) = self.joined(cell)
        if home is not self:
            return (i, j) in home.ground
        if j < 0 and self.repeat:
            j %= self.repeat
        return (min(max(i, 0), COLUMNS - 1), min(max(j, 0), ROWS - 1)) in self.ground

    def pattern_spot(self, cell):
        """The room and cell whose tile this cell repeats: in a shaft that repeats every few rows,
        the same cell of the first repeat down from the shaft's top, so that the view, carried back
        up by a repeat, shows the very same tiles."""
        if not self.repeat:
            return self, cell
        top, rows_above = self, 0
        while Side.UP in top.joins and (above := top.neighbour(Side.UP)):
            if above.repeat != self.repeat:
                break
            top, rows_above = above, rows_above + ROWS
        return top, (cell[0], (rows_above + cell[1]) % self.repeat)

    def _cells_of(self, test):
        return {cell for mark in self.marks.values() if test(mark.meaning) for cell in mark.cells()}

    def _read_sides(self, setting):
        return {SIDES[word.one_of(SIDES)]: word.place for word in self.sheet.values(setting)}

    def _read_growth(self, sheets, catalogue):
        growers = {n: b for n, b in catalogue.brushes[self.tileset].items() if b.grows_on}
        for sheet in sheets:
            if words := sheet.values("growth"):
                names = [word.one_of(("none", *growers)) for word in words]
                return [growers[name] for name in names if name != "none"]
            # A room that names its own tileset is not bound by a list meant for another.
            if "tileset" in sheet.settings:
                break
        return list(growers.values())

    def _read_meaning(self, symbol, sheets, catalogue):
        for sheet in sheets:
            if symbol.text in sheet.legend:
                return catalogue.meaning(sheet.legend[symbol.text], self.tileset)
        for brush in catalogue.brushes[self.tileset].values():
            if brush.symbol == symbol.text:
                return Meaning(brush=brush)
        raise Mistake(symbol.place, f"'{symbol.text}' is in no legend")

    def _read_marks(self, sheets, catalogue):
        meanings, marks = {}, {}
        for layer in LAYERS:
            for cell, symbol in self.sheet.layers[layer].items():
                if symbol.text == EMPTY:
                    continue
                if symbol.text not in meanings:
                    meanings[symbol.text] = self._read_meaning(symbol, sheets, catalogue)
                meaning = meanings[symbol.text]
                marks[layer, cell] = Mark(symbol.text, meaning, layer, cell, symbol.place)
        return marks


def _read_count(word):
    """A word `TYPE=N` of the `items` setting."""
    name, _, count = word.text.partition("=")
    return name, (Word(count, word.place.moved(len(name) + 1)).number(), word.place)


class World:
    def __init__(self, assets):
        self.catalogue = Catalogue(assets)
        shared = read_sheet(assets / "maps" / "legend.txt", WORLD_SETTINGS)
        self.maps = {n: self._read_map(assets / "maps" / n, shared) for n in grid.MAP_NAMES}
        self.item_counts = dict(_read_count(word) for word in shared.values("items"))

    def rooms(self):
        return [room for home in self.maps.values() for room in home.rooms.values()]

    def target_of(self, room):
        """The room that this one's elevator goes to, if there is such a room."""
        if room.target and room.target[0] in self.maps:
            return self.maps[room.target[0]].rooms.get(room.target[1])
        return None

    def _read_map(self, folder, shared):
        home = Map(folder.name)
        legend = folder / "legend.txt"
        sheet = read_sheet(legend, MAP_SETTINGS)
        for path in sorted(set(folder.glob("*.txt")) - {legend}):
            home.rooms[path.stem] = Room(home, path, [sheet, shared], self.catalogue)
        home.default_room = next(iter(home.rooms), home.default_room)
        for word in sheet.values("default_room", 1):
            home.default_room = word.one_of(home.rooms)
        return home
