"""usage: measure.py BUILD_FOLDER MINUTES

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
SAVED_GAME = "start map0 0810 104 160 hassuit=yes\n"
# Growth is judged after this much play: by then each sound and song of the rounds has been loaded,
# and the song streams of a crossfade have overlapped, so their buffers stand at their full size.
WARM_UP_SECONDS = 120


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


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mebibytes(process):
    pages = int(Path(f"/proc/{process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGESIZE") / 2**20


def hold(keys, seconds):
    subprocess.run(["xdotool", "keydown", *keys, "sleep", str(seconds), "keyup", *keys], check=True)


def load_first_slot():
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Mechtrel",
                    "windowfocus"], check=True)
    for _ in range(24):
        hold(["z"], 0.1)
        time.sleep(0.4)


def play_a_round():
    """Jumps and shoots its way to the right and back."""
    for side in ["Right"] * 3 + ["Left"] * 3:
        hold([side, "z", "x"], 0.3)
        hold([side], 0.6)


def measure_play(build, saves, minutes):
    subprocess.run([build / "mechtrel-drive", "--saves", saves], input=SAVED_GAME, text=True,
                   stderr=subprocess.DEVNULL, check=True)
    with subprocess.Popen([build / "mechtrel"], stderr=subprocess.DEVNULL) as game:
        try:
            load_first_slot()
            warming = time.monotonic()
            while time.monotonic() - warming < WARM_UP_SECONDS:
                play_a_round()
            began, cpu_before, sizes = time.monotonic(), cpu_seconds(game), []
            while len(sizes) < 2 or time.monotonic() - began < 60 * minutes:
                play_a_round()
                sizes.append(resident_mebibytes(game))
            share = 100 * (cpu_seconds(game) - cpu_before) / (time.monotonic() - began)
            if game.poll() is not None:
                sys.exit("The game ended while it was watched")
        finally:
            game.kill()
    growth = sizes[-1] - sizes[0]
    print_row("Playing in a window: share of a core", f"{share:.1f} %", "under 7 %", share < 7)
    print_row("  memory", f"{max(sizes):.1f} MiB", "under 60 MiB", max(sizes) < 60)
    print_row(f"  growth over {minutes:g} minutes", f"{growth:+.2f} MiB", "none (0.5 MiB)",
              growth < 0.5)


def main():
    build, minutes = Path(sys.argv[1]).resolve(), float(sys.argv[2])
    with tempfile.TemporaryDirectory() as home:
        # With no sound card nothing would be mixed; OpenAL's null device mixes and discards.
        os.environ.update(XDG_DATA_HOME=home, SDL_RENDER_DRIVER="software",
                          SDL_FRAMEBUFFER_ACCELERATION="0", ALSOFT_DRIVERS="null")
        measure_launch(build)
        measure_play(build, Path(home) / "ParloMechtrel", minutes)


if __name__ == "__main__":
    main()
