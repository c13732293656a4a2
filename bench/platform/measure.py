"""usage: measure.py BUILD_FOLDER

The rows of the benchmark's table that need a window. Run it under Xvfb.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAUNCHES = 15
FIRST_FRAME_STATUS = 60


def print_row(work, measured, target, met):
    print(f"{work:<50}{measured:<28}{target:<22}{'ok' if met else 'MISSED'}", flush=True)


def launch_milliseconds(program):
    preload = {"LD_PRELOAD": str(program.parent / "libexit-at-first-frame.so")}
    began = time.perf_counter()
    status = subprocess.run([program], env=os.environ | preload, check=False).returncode
    if status != FIRST_FRAME_STATUS:
        sys.exit(f"{program.name} ended with status {status} before its first frame")
    return 1000 * (time.perf_counter() - began)


def measure_launch(build):
    pairs = [(launch_milliseconds(build / "mechtrel"), launch_milliseconds(build / "empty-window"))
             for _ in range(LAUNCHES)]
    game, empty = map(min, zip(*pairs))
    print_row("Launch to the first frame", f"{game:.0f} ms; empty {empty:.0f} ms",
              "within 30 ms", game - empty <= 30)


def measure_road(build):
    """The main road, played to its end in a window: its program prints its own rows."""
    status = subprocess.run([build / "road-in-window"], check=False).returncode
    if status != 0:
        sys.exit(f"road-in-window ended with status {status}")


def main():
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as home:
        # With no sound card nothing would be mixed; OpenAL's null device mixes and discards.
        os.environ.update(XDG_DATA_HOME=home, SDL_RENDER_DRIVER="software",
                          SDL_FRAMEBUFFER_ACCELERATION="0", ALSOFT_DRIVERS="null")
        measure_launch(build)
        measure_road(build)


if __name__ == "__main__":
    main()
