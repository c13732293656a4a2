"""The rules that keep a world walkable. Each check yields the mistakes of one room."""

from itertools import groupby
import re

from grid import PLAYER, Side
from source import Mistake

BOTTOM_STATION_METHOD = "make_elevator_enter_only"
CARTRIDGE = "obj_vhs_orb"
# A cartridge picks one of the first seven colours by its method, and the seven after them when it
# is mirrored.
CARTRIDGE_METHOD = re.compile(r"choose_palette_(\d+)")
FIRST_COLOUR, MIRRORED_COLOURS = 2, 7
# Where a new game begins, from which every room must be reached.
NEW_GAME_MAP, NEW_GAME_ROOM = "map0", "0808"


def _elevators(room, bottom):
    marks = room.objects("elevator")
    return [mark for mark in marks if (BOTTOM_STATION_METHOD in mark.meaning.methods) == bottom]


def _shaft(room):
    """The room and those joined below it."""
    rooms = [room]
    while Side.DOWN in rooms[-1].joins and (below := rooms[-1].neighbour(Side.DOWN)):
        rooms.append(below)
    return rooms


def _elevator_ways(room, side):
    """The cells of an edge through which an elevator, not a neighbour, is reached."""
    if side is Side.DOWN:
        columns = {i for mark in _elevators(room, bottom=False) for i, _ in mark.cells()}
        return {cell for cell in side.edge() if cell[0] in columns}
    if side is Side.UP and side not in room.joins and _elevators(_shaft(room)[-1], bottom=True):
        return set(side.edge())
    return set()


def check_openings(_world, room):
    for side in Side:
        if side in room.closed or side in room.joins:
            continue
        neighbour = room.neighbour(side)
        excused = room.solid | _elevator_ways(room, side)

        def is_wrong(pair):
            return pair[0] not in excused and (not neighbour or pair[1] in neighbour.solid)

        for wrong, run in groupby(zip(side.edge(), side.opposite.edge()), is_wrong):
            if wrong:
                leads = f"into a wall of {neighbour.id}" if neighbour else "nowhere"
                yield Mistake(room.place_of(next(run)[0]), f"the opening {side} leads {leads}")


def check_joins(_world, room):
    for side, place in room.joins.items():
        neighbour = room.neighbour(side)
        if not neighbour:
            yield Mistake(place, f"there is no room to join on the side '{side}'")
        elif side.opposite not in neighbour.joins:
            yield Mistake(place, f"{neighbour.id} does not say 'join {side.opposite}'")
    if len({side.dx == 0 for side in room.joins}) > 1:
        yield Mistake(next(iter(room.joins.values())), "rooms join in one row or one column only")


def check_floors(_world, room):
    for mark in room.objects("stands") + _elevators(room, bottom=True):
        if not all(Side.DOWN.step(cell) in room.solid for cell in mark.cells()):
            name, width = mark.meaning.type.name, mark.meaning.type.width
            yield Mistake(mark.place, f"{name} needs a floor under its {width} cell(s)")


def _are_partners(world, top_room, top, bottom_room, bottom):
    entrance = world.target_of(top_room)
    return (
        entrance is not None
        and Side.UP not in entrance.joins
        and _shaft(entrance)[-1] is bottom_room
        and world.target_of(bottom_room) is top_room
        and (top.meaning.type, top.cell[0]) == (bottom.meaning.type, bottom.cell[0])
    )


def _shaft_is_clear(rooms, bottom):
    columns = {i for i, _ in bottom.cells()}
    return not any(
        i in columns and (room is not rooms[-1] or j <= bottom.cell[1])
        for room in rooms
        for i, j in room.ground
    )


def check_elevators(world, room):
    if room.target and not room.objects("elevator"):
        yield Mistake(room.sheet.values("target")[0].place, "a target needs an elevator")
    target = world.target_of(room)
    for mark in room.objects("elevator"):
        if mark.layer != PLAYER:
            yield Mistake(mark.place, "an elevator belongs in the first layer")
        elif not target:
            yield Mistake(mark.place, "an elevator needs 'target MAP ROOM', naming a room")
        elif mark in _elevators(room, bottom=True):
            tops = _elevators(target, bottom=False)
            if not any(_are_partners(world, target, top, room, mark) for top in tops):
                yield Mistake(mark.place, f"this elevator has no partner in {target}")
            elif not _shaft_is_clear(_shaft(world.target_of(target)), mark):
                yield Mistake(mark.place, "ground blocks the shaft above this elevator")
        else:
            foot = _shaft(target)[-1]
            bottoms = _elevators(foot, bottom=True)
            if not any(_are_partners(world, room, mark, foot, bottom) for bottom in bottoms):
                yield Mistake(mark.place, f"this elevator has no partner in {foot}")


def _colours(room):
    """Each cartridge of the room, with the colour that it gives."""
    for mark in room.marks.values():
        if not mark.meaning.type or mark.meaning.type.name != CARTRIDGE:
            continue
        for method in mark.meaning.methods:
            if found := CARTRIDGE_METHOD.fullmatch(method):
                colour = int(found[1])
                if mark.meaning.pose.mirror and colour < FIRST_COLOUR + MIRRORED_COLOURS:
                    colour += MIRRORED_COLOURS
                yield mark, colour


def check_cartridges(world, room):
    """A colour found twice would leave the count of cartridges one short of the trader's."""
    for mark, colour in _colours(room):
        first_room, first = next(
            (other, found) for other in world.rooms() for found, c in _colours(other) if c == colour
        )
        if first is not mark:
            yield Mistake(mark.place, f"cartridge {colour} is already in {first_room}")


def check_item_counts(world):
    """Each type of pickup that the shared legend counts is placed exactly that many times."""
    for name, (count, place) in world.item_counts.items():
        homes = [
            str(room)
            for room in world.rooms()
            for mark in room.marks.values()
            if mark.meaning.type and mark.meaning.type.name == name
        ]
        if len(homes) != count:
            found = f": {', '.join(homes)}" if homes else ""
            yield Mistake(place, f"{count} {name} are counted, but {len(homes)} are placed{found}")


def _crosses(room, side):
    """Whether a player can pass this edge into the room beyond it. An edge that an object closes
    counts as open, since the object may go."""
    neighbour = room.neighbour(side)
    if not neighbour:
        return False
    if side in room.joins:
        return True
    edge = zip(side.edge(), side.opposite.edge())
    return any(ours not in room.solid and theirs not in neighbour.solid for ours, theirs in edge)


def _reached_rooms(world):
    """The rooms that a new game can walk, swim or ride to, whatever it takes to get there."""
    start = world.maps[NEW_GAME_MAP].rooms.get(NEW_GAME_ROOM)
    reached, waiting = set(), [start] if start else []
    while waiting:
        room = waiting.pop()
        if room in reached:
            continue
        reached.add(room)
        waiting.extend(room.neighbour(side) for side in Side if _crosses(room, side))
        if target := world.target_of(room):
            waiting.append(target)
    return reached


def check_reached(world, room):
    """A room that opens on others, yet to which no way leads, would never be seen. Sealed rooms
    are the scenes' own, reached by a script."""
    if not any(room.neighbour(side) and _crosses(room, side) for side in Side):
        return
    if NEW_GAME_MAP not in world.maps or room not in world.reached:
        yield Mistake(room.place, "no way leads here from the first room of a new game")


def find_mistakes(world):
    world.reached = _reached_rooms(world) if NEW_GAME_MAP in world.maps else set()
    checks = (check_openings, check_joins, check_floors, check_elevators, check_cartridges,
              check_reached)
    mistakes = [mistake for room in world.rooms() for check in checks for mistake in check(world, room)]
    return mistakes + list(check_item_counts(world))
