"""Builds small asset folders from end to end and looks at what comes out."""

import json
import math
import subprocess
import tempfile
import unittest
from array import array
from pathlib import Path

from PIL import Image, ImageFont

from cache import Cache
from catalog import read_catalog
from data import build_data
from errors import AssetError
from headers import write_headers
from sounds import HEARING

# Two bars at 120 beats a minute and one at 60: eight seconds, with a rest at either end.
SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 49\nzDEF|GABc|\nQ:1/4=60\nz2CE|\n"


def xpm(*rows, light="#ffffff"):
    strings = [f"{len(rows[0])} {len(rows)} 2 1", ". c None", f"@ c {light}", *rows]
    return "/* XPM */\nstatic char* x[] = {\n" + "".join(f'"{s}",\n' for s in strings) + "};\n"


def decibels(samples):
    return 10 * math.log10(sum(sample * sample for sample in samples) / len(samples) + 1e-20)


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.data = self.root / "assets", self.root / "data"

    def build(self, files, cache="cache"):
        for name, text in files.items():
            (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
            (self.assets / name).write_text(text)
        manifests = read_catalog(self.assets)
        write_headers(self.assets, manifests, self.root / "generated")
        build_data(self.assets, manifests, self.data, Cache(self.root / cache))

    def index(self, name):
        return json.loads((self.data / name).read_text())

    def samples(self, name, *effects, channels=1):
        command = ["sox", self.data / name, "-t", "f32", "-c", channels, "-", *effects]
        command = [str(word) for word in command]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_sprite_keeps_its_pixels_and_an_exact_mask_spans_all_frames(self):
        self.build({"sprites/a/sprites.txt": "spr_a frames=2 origin=center mask=exact number=7",
                    "sprites/a/spr_a.xpm": xpm(".@..", "....", "....", "..@.")})
        self.assertEqual(self.index("sprites.json")["spr_a"], {
            "file": "sprites/spr_a.png", "width": 4, "height": 2, "frames": 2, "origin": [2, 1],
            "mask": "exact", "box": [1, 0, 2, 1], "number": 7})
        with Image.open(self.data / "sprites/spr_a.png") as picture:
            self.assertEqual(picture.getpixel((2, 3)), (255, 255, 255, 255))
            self.assertEqual(picture.getpixel((1, 3))[3], 0)

    def test_an_edit_rebuilds_only_what_it_touches(self):
        self.build({"sprites/a/sprites.txt": "spr_a\nspr_b", "sprites/a/spr_a.xpm": xpm("@."),
                    "sprites/a/spr_b.xpm": xpm("@")})
        untouched = [self.root / "generated/sprites/a.h", self.data / "sprites/spr_b.png"]
        times = [path.stat().st_ctime_ns for path in untouched]
        self.build({"sprites/a/spr_a.xpm": xpm(".@")})
        self.assertEqual([path.stat().st_ctime_ns for path in untouched], times)
        with Image.open(self.data / "sprites/spr_a.png") as picture:
            self.assertEqual(picture.getchannel("A").tobytes(), b"\0\xff")

        self.build({"sprites/a/sprites.txt": "spr_a"})
        self.assertFalse((self.data / "sprites/spr_b.png").exists())
        self.assertNotIn("spr_b", (self.root / "generated/sprites/a.h").read_text())

    def test_mistakes_name_their_file_and_line(self):
        cases = [
            ({"sprites.txt": "\nspr_a", "b/sounds.txt": "spr_a"}, r"sounds.txt:1: .*sprites.txt:2"),
            ({"sprites.txt": "a number=1\nb number=1"}, "sprites.txt:2: .*number 1"),
            ({"sprites.txt": "a frame=2"}, "sprites.txt:1: .*unknown option"),
            ({"sprites.txt": "a", "a.xpm": xpm("@@", "@")}, "a.xpm:7: .*1 characters"),
            ({"sprites.txt": "a", "a.xpm": xpm(".@", light="#fefefe")}, "pixel 1,0"),
            ({"sprites.txt": "a frames=2", "a.xpm": xpm("@", "@", "@")}, "do not divide"),
            ({"sounds.txt": "a\n synth 0.1 sine 99\n synth 0.1 sine 99 bogus"}, "sounds.txt:3: "),
            ({"sounds.txt": "a\n synth sine 99"}, "sounds.txt:2: .*does not end"),
            ({"songs.txt": "a", "a.abc": SCORE.replace("GABc", "GAB")}, "a.abc:7: "),
            # The soundfont's first strings: their left and right all but cancel.
            ({"songs.txt": "a", "a.abc": SCORE.replace("program 49", "program 48")},
             "songs.txt:1: .*mono"),
            ({"text/localization_full.csv": "0,a\n1,b,c\n"}, "localization_full.csv:2: "),
            ({"sprites.txt": "a", "layout.txt": "a at=1,2\nb at=1,2"},
             "layout.txt:2: .*not a sprite"),
            ({"sprites.txt": "a", "layout.txt": "a"}, "layout.txt:1: .*needs at=X,Y"),
            ({"sprites.txt": "a", "layout.txt": "a at=1"}, "layout.txt:1: .*at takes 2"),
            ({"sprites.txt": "a frames=2", "layout.txt": "a at=0,0 phase=2"}, "from 0 to 1, not 2"),
        ]
        for number, (files, message) in enumerate(cases):
            self.assets = self.root / f"case{number}"
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.build(files)

    def test_a_layout_becomes_rows_beside_its_folders_header(self):
        self.build({"sprites/a/sprites.txt": "spr_a frames=4", "sprites/a/spr_a.xpm": xpm(*"@@@@"),
                    "sprites/a/layout.txt": "spr_a at=3,-1 phase=3\n# a comment\nspr_a at=0,5"})
        rows = (self.root / "generated/sprites/a_layout.inc").read_text().splitlines()
        self.assertEqual(rows[2:], ["{spr_a, {3, -1}, 3},", "{spr_a, {0, 5}, 0},"])

    def test_a_sheet_becomes_a_font_that_freetype_reads(self):
        self.build({"fonts/fonts.txt": "fnt_a cell=3,2 line_height=4 baseline=3 middle=2",
                    "fonts/fnt_a.xpm": xpm("...@@.", "....@@")})
        font = ImageFont.truetype(str(self.data / self.index("fonts.json")["fnt_a"]["file"]), 2)
        self.assertEqual(bytes(font.getmask("!")), b"\xff\xff\0\0\xff\xff")

    def test_files_the_editors_also_write_end_in_a_zero_byte(self):
        layer = {"asset": 7, "x": [0, 1], "y": [0, 0], "rotation": [0, 90], "flip": [1, 1],
                 "iindex": [0, 1]}
        events = {"sound": [-1, 3], "effect": [-1, -1]}
        self.build({"tilesets/tileset_info0.json": json.dumps({"masks": ["16" * 8] * 16}),
                    "anim/crab/anim_idle.json": json.dumps({"layer0": layer, "events": events})})
        nested = {"layer0": json.dumps(layer, separators=(",", ":")),
                  "events": json.dumps(events, separators=(",", ":"))}
        for name, value in (("tileset_info0", {"masks": "16" * 128}), ("anim/anim_idle", nested)):
            text, zero, rest = (self.data / name).read_bytes().partition(b"\0")
            self.assertEqual((json.loads(text), zero, rest), (value, b"\0", b""))

    def test_an_animation_the_game_could_not_play_is_refused(self):
        layer = {"asset": 7, "x": [0, 1], "y": [0, 0], "rotation": [0, 0], "flip": [1, 1],
                 "iindex": [0, 0]}
        tracks = [track for track in layer if track != "asset"]
        one_frame = {**layer, **{track: [0] for track in tracks}}
        four_frames = {**layer, **{track: layer[track] * 2 for track in tracks}}
        cases = {
            '"layer0" upward': {"events": {}},
            'needs a whole "asset"': {"layer0": {**layer, "asset": "7"}},
            "as many entries": {"layer0": {**layer, "flip": [1]}},
            "two or more": {"layer0": one_frame},
            "the same number": {"layer0": layer, "layer1": four_frames},
        }
        for number, (message, animation) in enumerate(cases.items()):
            self.assets = self.root / f"anim{number}"
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.build({"anim/anim_bad.json": json.dumps(animation)})

    def test_effects_are_levelled_and_loops_have_no_click(self):
        self.build({"sounds/sounds.txt": """
snd_faint
    synth 0.5 sine 440 vol 0.01
snd_layered level=-6
    synth 0.5 square 220
    synth 0.5 square 330
snd_too_loud level=40
    synth 0.5 sine 440
snd_hum loop
    synth 0.5025 sine 100
"""})
        self.assertAlmostEqual(decibels(self.samples("sounds/snd_faint.wav")), -18, delta=0.5)
        self.assertAlmostEqual(decibels(self.samples("sounds/snd_layered.wav")), -24, delta=0.5)
        self.assertLess(max(self.samples("sounds/snd_too_loud.wav")), 0.9)
        hum = self.samples("sounds/snd_hum.wav")
        self.assertLess(abs(hum[0] - hum[-1]), 0.005)

    def test_deep_and_bright_effects_are_levelled_as_they_sound(self):
        # The ear hears a 6 kHz whistle as some 4 dB louder, and a 50 Hz hum as some 4 dB quieter,
        # than a 1 kHz tone of the same power.
        self.build({"sounds/sounds.txt": "".join(
            f"snd_{hertz}\n    synth 0.5 sine {hertz}\n" for hertz in (50, 1000, 6000))})
        power = {hertz: decibels(self.samples(f"sounds/snd_{hertz}.wav"))
                 for hertz in (50, 1000, 6000)}
        self.assertAlmostEqual(power[50] - power[1000], 4, delta=1)
        self.assertAlmostEqual(power[1000] - power[6000], 4, delta=1)

    def test_song_is_cut_at_its_last_bar_rings_on_into_its_first_and_is_reproducible(self):
        files = {"music/songs.txt": "mu_a\nmu_b once", "music/mu_a.abc": SCORE,
                 "music/mu_b.abc": SCORE}
        self.build(files)
        loop, once = self.samples("music/mu_a.ogg"), self.samples("music/mu_b.ogg")
        self.assertAlmostEqual(len(loop) / 44100, 8, delta=0.002)
        self.assertEqual(self.index("sounds.json")["mu_a"]["seconds"], len(loop) / 44100)
        self.assertGreater(len(once), len(loop))
        self.assertAlmostEqual(decibels(loop[:2000]), decibels(loop[-2000:]), delta=6)
        self.assertLess(decibels(once[:2000]), -70)
        heard = self.samples("music/mu_a.ogg", *HEARING, channels=2)
        self.assertAlmostEqual(decibels(heard), -28, delta=0.5)

        first = (self.data / "music/mu_a.ogg").read_bytes()
        self.build(files, cache="another cache")
        self.assertEqual((self.data / "music/mu_a.ogg").read_bytes(), first)
