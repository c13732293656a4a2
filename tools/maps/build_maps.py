#!/usr/bin/env python3
"""Builds the map files map0 to map6 from the room plans. See docs/rooms.md."""

import argparse
from pathlib import Path
import sys

from checks import find_mistakes
from records import map_file
from source import Mistake
from world import World


def build(assets, out):
    """Returns the mistakes found; the maps are written only when there are none."""
    try:
        world = World(assets)
        if mistakes := find_mistakes(world):
            return mistakes
        files = {name: map_file(home, world.catalogue.sprites) for name, home in world.maps.items()}
    except Mistake as mistake:
        return [mistake]

    out.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (out / name).write_bytes(content)
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder that holds maps/ and tilesets/")
    parser.add_argument("out", type=Path, help="the folder to write the map files to")
    arguments = parser.parse_args()
    mistakes = build(arguments.assets, arguments.out)
    for mistake in mistakes:
        print(mistake, file=sys.stderr)
    return 1 if mistakes else 0


if __name__ == "__main__":
    sys.exit(main())
