#!/usr/bin/python3
"""Turns the sources under assets/ into the C++ headers that name them, or into the game's data."""

import argparse
import sys
from pathlib import Path

from cache import Cache, default_folder
from catalog import read_catalog
from data import build_data
from errors import AssetError
from headers import write_headers


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("product", choices=("headers", "data"))
    parser.add_argument("assets", type=Path)
    parser.add_argument("output", type=Path, help="a folder of its own: other files are removed")
    arguments = parser.parse_args()
    try:
        manifests = read_catalog(arguments.assets)
        if arguments.product == "headers":
            write_headers(arguments.assets, manifests, arguments.output)
        else:
            build_data(arguments.assets, manifests, arguments.output, Cache(default_folder()))
    except AssetError as mistake:
        sys.exit(str(mistake))


if __name__ == "__main__":
    main()
