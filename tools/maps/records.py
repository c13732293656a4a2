"""The map file: JSON text inside JSON text inside JSON, as the level editor writes it."""

import json

import grid
from grid import Side
from layout import lay_out

NO_QUEST = "-1"
DOOR_BIT_OF_TRAIT = {"saves": 16, "elevator": 32}


def _encode(record):
    return json.dumps(record, separators=(",", ":"))


def _decimal(number):
    return str(int(number)) if number == int(number) else f"{number:.2f}"


def _has_passage(room, side):
    """Joined rooms are one place on the pause map, so no door is marked between them."""
    neighbour = room.neighbour(side)
    if not neighbour or side in room.joins:
        return False
    pairs = zip(side.edge(), side.opposite.edge())
    return any(here not in room.solid and there not in neighbour.solid for here, there in pairs)


def _door_bits(room):
    passages = sum(side.door_bit for side in Side if _has_passage(room, side))
    return passages + sum(bit for trait, bit in DOOR_BIT_OF_TRAIT.items() if room.objects(trait))


def _instance_record(room, instance):
    pose = instance.pose
    record = {
        "obj": instance.type,
        "spr": instance.sprite,
        "layer": instance.layer,
        "image_xscale": "-1" if pose.mirror else "1",
        "image_yscale": "-1" if pose.flip else "1",
        "i": str(instance.cell[0]),
        "j": str(instance.cell[1]),
        "direction": str(pose.turn),
        "image_angle": str(pose.turn),
        "id": str(grid.uid(room.map.name, room.id, instance.layer, instance.cell)),
        "x": _decimal(instance.position[0]),
        "y": _decimal(instance.position[1]),
    }
    return record | {f"method{slot}": name for slot, name in enumerate(instance.methods)}


def _room_record(room, sprites):
    record = {"quest": room.quest or NO_QUEST}
    record |= {f"{side}open": "1" if side in room.joins else "0" for side in Side}
    record["doors"] = _door_bits(room)
    for number, instance in enumerate(lay_out(room, sprites)):
        record[f"inst{number}"] = _encode(_instance_record(room, instance))
    if room.target:
        map_name, room_id = room.target
        record |= {"roomtarget_x": room_id[:2], "roomtarget_y": room_id[2:], "maptarget": map_name}
    return record


def map_file(home, sprites):
    record = {room.id: _encode(_room_record(room, sprites)) for room in home.rooms.values()}
    record["default_room"] = home.default_room
    return _encode(record).encode() + b"\0"
