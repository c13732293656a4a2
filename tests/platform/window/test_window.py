"""Works probe.cpp from outside, in a real window on a virtual display."""

import math
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageGrab

PROBE = os.environ["WINDOW_PROBE"]
PATIENCE = 20  # Seconds: the machine may be busy with other tests.
LAYER = (426, 240)
BLACK = (0, 0, 0)


def picture(block, window=(1278, 720)):
    """What the window should show with the block at a place. Each window pixel shows the layer's
    pixel under its middle."""
    layer = Image.new("RGB", LAYER, "blue")
    layer.paste("red", (*block, block[0] + 10, block[1] + 10))
    scale = min(window[0] / LAYER[0], window[1] / LAYER[1])
    enlarged = layer.resize([math.floor(side * scale + 0.5) for side in LAYER], Image.NEAREST)
    whole = Image.new("RGB", window, "black")
    whole.paste(enlarged, ((window[0] - enlarged.width) // 2, 0))
    return whole


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # Leaks are not looked for here: the X and OpenGL libraries keep memory to the end.
        self.env = {"PATH": os.environ["PATH"], "HOME": self.home, "XDG_DATA_HOME": self.home,
                    "ALSOFT_DRIVERS": "null", "ASAN_OPTIONS": "detect_leaks=0"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1600x900x24",
                            stdout=subprocess.PIPE)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.env, text=True,
                                       timeout=PATIENCE)

    def open_probe(self, program=PROBE, **options):
        self.start_display()
        self.probe = self.start(program, **options)
        self.window = int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "probe"))
        self.xdotool("windowfocus", "--sync", self.window)

    def shown(self):
        lines = self.xdotool("getwindowgeometry", "--shell", self.window).split()
        x, y, width, height = (int(line.split("=")[1]) for line in lines[1:5])
        return ImageGrab.grab((x, y, x + width, y + height), xdisplay=self.env["DISPLAY"])

    def wait_until(self, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, "the window never showed it")
            time.sleep(0.02)

    def expect(self, wanted):
        self.wait_until(lambda: self.shown().tobytes() == wanted.tobytes())

    def play(self):
        self.open_probe()
        self.expect(picture((30, 40)))
        self.xdotool("key", "Right", "Shift_R")
        self.expect(picture((50, 60)))
        self.xdotool("key", "w")
        self.expect(picture((50, 60), (1000, 480)))
        self.xdotool("mousemove", "--window", self.window, 74 + 2 * 200, 2 * 100, "click", 1)
        self.expect(picture((200, 100), (1000, 480)))
        self.xdotool("key", "r")
        self.expect(picture((30, 40)))
        self.probe.terminate()  # SDL takes this as the window being closed.
        self.assertEqual(self.probe.wait(PATIENCE), 0)

    def test_play_with_the_default_renderer(self):
        self.play()

    def test_play_with_the_software_renderer(self):
        self.env |= {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
        self.play()

    def test_at_an_uneven_scale_only_what_moved_is_drawn_again(self):
        self.env |= {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"}
        self.open_probe()
        self.xdotool("key", "u")
        self.expect(picture((30, 40), (1000, 500)))
        self.xdotool("key", "Right", "Shift_R")
        self.expect(picture((50, 60), (1000, 500)))

    def test_a_typed_line_is_saved_before_the_exit(self):
        self.open_probe()
        self.expect(picture((30, 40)))
        self.xdotool("key", "n")
        self.wait_until(lambda: self.shown().getpixel((30, 360)) == BLACK)
        self.xdotool("key", "BackSpace", "r", "i", "c", "k", "Return")
        self.assertEqual(self.probe.wait(PATIENCE), 0)
        self.assertEqual((self.home / "probe/default/name").read_text(), "Brick")

    def test_no_display_is_told_plainly(self):
        probe = self.start(PROBE, stderr=subprocess.PIPE)
        self.assertIn("needs a display", probe.communicate(timeout=PATIENCE)[1])
        self.assertEqual(probe.returncode, 1)

    def test_a_message_holds_the_game_up_until_it_is_dismissed(self):
        self.open_probe()
        self.expect(picture((30, 40)))
        self.xdotool("key", "m")
        self.wait_until(lambda: self.shown().getpixel((30, 360)) == BLACK)
        self.xdotool("key", "Right", "Return")
        self.expect(picture((30, 40)))

    def test_with_no_save_folder_and_no_sound_card_it_says_one_thing_and_plays(self):
        (self.home / "blocked").touch()
        self.env |= {"XDG_DATA_HOME": self.home / "blocked", "ALSOFT_DRIVERS": "alsa",
                     "ALSA_CONFIG_PATH": self.home / "blocked"}
        self.open_probe(stderr=subprocess.PIPE)
        self.wait_until(lambda: self.shown().getpixel((640, 20)) != BLACK)
        self.xdotool("key", "Return", "Right")
        self.expect(picture((50, 40)))
        self.probe.terminate()
        lines = self.probe.communicate(timeout=PATIENCE)[1].splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("until you close the game", lines[0])

    def test_a_broken_file_is_named_in_a_window(self):
        shutil.copytree(Path(PROBE).parent / "data", self.home / "data",
                        ignore=shutil.ignore_patterns("*.ogg", "*.wav", "*.png"))
        (self.home / "data/sprites.json").write_text("{")
        self.open_probe(shutil.copy(PROBE, self.home), stderr=subprocess.PIPE)
        self.wait_until(lambda: self.shown().crop((20, 140, 780, 180)).getbbox())
        self.xdotool("key", "Return")
        self.assertIn("sprites.json", self.probe.communicate(timeout=PATIENCE)[1])
        self.assertEqual(self.probe.returncode, 1)


if __name__ == "__main__":
    unittest.main()
