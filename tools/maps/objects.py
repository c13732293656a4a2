"""The table of object types that a plan may place."""

from dataclasses import dataclass

from source import Mistake, read_lines

TRAITS = ("solid", "water", "stands", "saves", "elevator")


@dataclass(frozen=True)
class ObjectType:
    name: str
    sprite: str
    width: int
    traits: frozenset


def _read_type(name, *words):
    if not words:
        raise Mistake(name.place, f"{name.text} needs a sprite")
    width, traits = 1, set()
    for key, value in (word.option() for word in words[1:]):
        if key.one_of(("width", *TRAITS)) == "width":
            width = value.number()
        else:
            traits.add(key.text)
    return ObjectType(name.text, words[0].text, width, frozenset(traits))


def read_object_types(path):
    types = {}
    for words in read_lines(path):
        if words[0].text in types:
            raise Mistake(words[0].place, f"{words[0].text} is listed twice")
        types[words[0].text] = _read_type(*words)
    return types
