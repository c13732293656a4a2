"""Brushes: the rules by which a symbol of a plan picks its tile.

A brush's `pick` is given a `Spot` and returns a `Tile`.
"""

from dataclasses import dataclass, field
from random import Random
from typing import Callable

from grid import Side
from source import Mistake, Place


@dataclass(frozen=True)
class Pose:
    mirror: bool = False
    flip: bool = False
    turn: int = 0

    def combined(self, other):
        turn = (self.turn + other.turn) % 360
        return Pose(self.mirror != other.mirror, self.flip != other.flip, turn)


@dataclass(frozen=True)
class Tile:
    index: int
    pose: Pose = Pose()


@dataclass(frozen=True)
class Spot:
    """A cell being painted. The tests take an offset from it, in cells."""

    place: Place
    pose: Pose
    chance: Random
    is_ground: Callable[[int, int], bool]
    is_same: Callable[[int, int], bool]
    is_outside: Callable[[int, int], bool]

    def choose(self, choices):
        # Only random() is promised to give the same numbers in every Python.
        return choices[int(self.chance.random() * len(choices))]

    def coin(self):
        return self.choose((False, True))

    def run(self, side):
        """How many cells of the same symbol follow on that side."""
        length = 0
        while self.is_same(side.dx * (length + 1), side.dy * (length + 1)):
            length += 1
        return length


@dataclass
class Brush:
    ROLES = ()
    SOLID = False

    name: str
    tileset: int
    tiles: dict = field(default_factory=dict)
    symbol: str = ""
    width: int = 1
    mirrors: bool = False
    grows_on: str = ""
    grows_percent: int = 0

    def tile(self, spot, role, **pose):
        return Tile(spot.choose(self.tiles[role]), Pose(**pose))


class Ground(Brush):
    """Solid ground. Tiles with one open side are drawn open to the left.

    A ground that `mirrors` has no seams to keep in line, so its even tiles go either way round.
    """

    # By (open above, open below), then by the number of open sides.
    EDGES = {
        (True, False): ("top", "top_corner", "pillar_top"),
        (False, False): (None, "side", "pillar"),
        (False, True): ("bottom", "bottom_corner", "pillar_bottom"),
        (True, True): ("ledge", "ledge_end", "block"),
    }
    ROLES = (
        *(role for roles in EDGES.values() for role in roles if role),
        *("inner_top", "inner_bottom", "inside", "deep"),
    )
    SOLID = True
    TEXTURE_DEPTH = 2

    def pick(self, spot):
        up, down, left, right = (not spot.is_ground(side.dx, side.dy) for side in Side)
        role = self.EDGES[up, down][left + right]
        if role:
            mirror = right if left != right else self.mirrors and spot.coin()
            return self.tile(spot, role, mirror=mirror)
        for role, dy in (("inner_top", -1), ("inner_bottom", 1)):
            for dx in (-1, 1):
                if not spot.is_ground(dx, dy):
                    return self.tile(spot, role, mirror=dx > 0)
        reach = range(-self.TEXTURE_DEPTH, self.TEXTURE_DEPTH + 1)
        buried = all(spot.is_ground(dx, dy) for dx in reach for dy in reach)
        return self.tile(spot, "deep" if buried else "inside", mirror=spot.coin())


class Slope(Brush):
    """A diagonal: a floor when it rests on ground under open air, otherwise a ceiling.

    A slope under ground hangs from it, whatever lies below: often another slope of the same
    overhang.
    """

    ROLES = ("floor", "ceiling")
    SOLID = True

    def pick(self, spot):
        floor = spot.is_ground(0, 1) and not spot.is_ground(0, -1)
        return self.tile(spot, "floor" if floor else "ceiling")


class Scatter(Brush):
    """Any of its tiles, either way round; what grows on walls leans on the ground beside it."""

    ROLES = ("tiles",)

    def pick(self, spot):
        mirror = not spot.is_ground(-1, 0) if self.grows_on == "wall" else spot.coin()
        return self.tile(spot, "tiles", mirror=mirror)


class Strand(Brush):
    """A column of any length. A single cell is its last."""

    ROLES = ("first", "middle", "last")
    ENDS = (Side.UP, Side.DOWN)

    def pick(self, spot):
        before, after = (spot.run(side) for side in self.ENDS)
        return self.tile(spot, "last" if not after else "middle" if before else "first")


class Span(Strand):
    """A row of any length."""

    ENDS = (Side.LEFT, Side.RIGHT)


class Pipe(Brush):
    """A network. A loose end runs on into ground or out of the room, or else is capped."""

    SHAPES = {
        "end": {Side.UP},
        "straight": {Side.UP, Side.DOWN},
        "bend": {Side.DOWN, Side.RIGHT},
        "tee": {Side.UP, Side.DOWN, Side.RIGHT},
    }
    ROLES = tuple(SHAPES)
    TURNED = {Side.UP: Side.LEFT, Side.LEFT: Side.DOWN, Side.DOWN: Side.RIGHT, Side.RIGHT: Side.UP}

    def pick(self, spot):
        links = {side for side in Side if spot.is_same(side.dx, side.dy)} or {Side.UP}
        if len(links) == 1:
            ahead = next(iter(links)).opposite
            if spot.is_ground(ahead.dx, ahead.dy) or spot.is_outside(ahead.dx, ahead.dy):
                links.add(ahead)
        for role, shape in self.SHAPES.items():
            for turn in range(0, 360, 90):
                if shape == links:
                    return self.tile(spot, role, turn=turn)
                shape = {self.TURNED[side] for side in shape}
        raise Mistake(spot.place, f"a {self.name} cannot branch four ways")


class Piece(Brush):
    """A picture `width` cells wide. The plan fills its whole rectangle with the symbol."""

    ROLES = ("tiles",)

    def pick(self, spot):
        tiles = self.tiles["tiles"]
        width, height = self.width, len(tiles) // self.width
        above, below, left, right = (spot.run(side) for side in Side)
        if (left + right + 1) % width or (above + below + 1) % height:
            raise Mistake(spot.place, f"a {self.name} fills {width} x {height} cells")
        if spot.pose.turn and len(tiles) > 1:
            raise Mistake(spot.place, f"a {self.name} can be mirrored or flipped, not turned")
        column = (right if spot.pose.mirror else left) % width
        row = (below if spot.pose.flip else above) % height
        return Tile(tiles[row * width + column])


KINDS = {
    kind.__name__.lower(): kind for kind in (Ground, Slope, Scatter, Strand, Span, Pipe, Piece)
}
