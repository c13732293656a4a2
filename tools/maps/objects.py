"""The table of object types, which the game, the map build and the editors all read."""

from dataclasses import dataclass

from source import Mistake, read_lines

TRAITS = ("place", "solid", "flush", "water", "stands", "saves", "elevator")
NO_SPRITE = "-"
NO_PARENT = "-"


@dataclass(frozen=True)
class ObjectType:
    name: str
    number: int
    parent: str  # NO_PARENT for the root of all types
    sprite: str  # NO_SPRITE for none
    width: int
    text: int  # the line that describes it in the level editor, 0 for none
    traits: frozenset


def _read_type(name, *words):
    if len(words) < 3:
        raise Mistake(name.place, f"{name.text} needs a number, a parent and a sprite")
    number, parent, sprite, *options = words
    width, text, traits = 1, 0, set()
    for key, value in (word.option() for word in options):
        match key.one_of(("width", "text", *TRAITS)):
            case "width":
                width = value.number()
            case "text":
                text = value.number()
            case trait:
                traits.add(trait)
    return ObjectType(name.text, number.number(), parent.text, sprite.text, width, text,
                      frozenset(traits))


def read_object_types(path):
    """Every type by name, in the order of the table."""
    types, numbers = {}, {}
    for words in read_lines(path):
        name = words[0]
        if name.text in types:
            raise Mistake(name.place, f"{name.text} is listed twice")
        entry = _read_type(*words)
        if entry.number in numbers:
            raise Mistake(words[1].place, f"{name.text} has the number of {numbers[entry.number]}")
        numbers[entry.number] = name.text
        types[name.text] = entry
    for entry, words in zip(types.values(), read_lines(path)):
        if entry.parent != NO_PARENT and entry.parent not in types:
            raise Mistake(words[2].place, f"{entry.parent} is not in the table")
    return types


def placeable_types(path):
    """The types that a room plan may place."""
    return {name: entry for name, entry in read_object_types(path).items() if "place" in entry.traits}
