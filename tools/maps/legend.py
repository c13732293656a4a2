"""What a symbol stands for."""

from dataclasses import dataclass

from brushes import Brush, Pose
from objects import ObjectType, placeable_types
from source import Mistake
from sprites import Sprites
from tilesets import TILESET_COUNT, read_brushes


@dataclass(frozen=True)
class Meaning:
    """A brush or an object type, and how it is placed."""

    brush: Brush | None = None
    type: ObjectType | None = None
    pose: Pose = Pose()
    methods: tuple = ()

    def has(self, trait):
        return self.type is not None and trait in self.type.traits

    @property
    def is_ground(self):
        return self.brush is not None and self.brush.SOLID


def tileset_number(word):
    return int(word.one_of([str(number) for number in range(TILESET_COUNT)]))


class Catalogue:
    """Everything that a legend can name."""

    def __init__(self, assets):
        self.sprites = Sprites(assets)
        self.types = placeable_types(assets / "objects.txt")
        self.brushes = [read_brushes(assets / "tilesets", n) for n in range(TILESET_COUNT)]

    def brush(self, name, tileset):
        if name.text not in self.brushes[tileset]:
            raise Mistake(name.place, f"tileset {tileset} has no brush '{name.text}'")
        return self.brushes[tileset][name.text]

    def meaning(self, words, tileset):
        """Reads the right side of a legend line for a room of that tileset."""
        name, *rest = words
        is_object = name.text.startswith("obj_")
        allowed = ("mirror", "flip", "turn", "do" if is_object else "tileset")
        options = {key.one_of(allowed): value for key, value in (word.option() for word in rest)}
        turn = int(options["turn"].one_of(("90", "180", "270"))) if "turn" in options else 0
        pose = Pose("mirror" in options, "flip" in options, turn)

        if not is_object:
            if "tileset" in options:
                tileset = tileset_number(options["tileset"])
            return Meaning(brush=self.brush(name, tileset), pose=pose)

        if name.text not in self.types:
            raise Mistake(name.place, f"{name.text} is not marked 'place' in objects.txt")
        methods = tuple(options["do"].text.split(",")) if "do" in options else ()
        if not all(method.isidentifier() for method in methods):
            raise Mistake(options["do"].place, "room methods read: do=NAME[,NAME ...]")
        return Meaning(type=self.types[name.text], pose=pose, methods=methods)
