"""Builds a small world of plans, with the real tilesets, and reads the map files back."""

import json
from pathlib import Path
import shutil
import tempfile
import unittest

from build_maps import build

TILESETS = Path(__file__).resolve().parents[3] / "assets" / "tilesets"


def plan(header="", **cells):
    """A sealed room. Each keyword is `cI_J="symbols"`: those symbols from that cell rightward."""
    rows = [list("#" * 19 if j in (0, 11) else "#" + "." * 17 + "#") for j in range(12)]
    for name, symbols in cells.items():
        i, j = map(int, name[1:].split("_"))
        rows[j][i : i + len(symbols)] = symbols
    return f"{header}\nplan\n" + "\n".join("".join(row) for row in rows)


# Two rooms side by side; an elevator leads from the second down a shaft in another map.
WORLD = {
    "../objects.txt": """
        ACTOR 1000 - -
        obj_crate 120 ACTOR spr_crate place
        obj_save_point 105 ACTOR spr_save_point place width=4 stands saves
        obj_demo_end_elevator 103 ACTOR spr_elevator place width=5 elevator
        obj_player 1001 ACTOR -
        obj_vhs_orb 113 ACTOR spr_crate place
        obj_bevel 130 ACTOR spr_crate place solid flush
    """,
    "legend.txt": """
        C = obj_crate
        S = obj_save_point
        E = obj_demo_end_elevator
        U = obj_demo_end_elevator do=make_elevator_enter_only
        O = obj_vhs_orb do=choose_palette_2
        M = obj_vhs_orb mirror do=choose_palette_2
        N = obj_vhs_orb do=choose_palette_9
        J = obj_bevel
    """,
    "sprites.txt": "spr_crate frames=2 origin=0,0",
    "spr_crate.svg": '<svg width="32" height="32"/>',
    "map0/0808.txt": plan("quest qu_000", c18_10=".", c3_10="S"),
    "map0/0908.txt": plan("target map2 1204", c0_10=".", c7_11="E...."),
    "map2/1204.txt": plan("join down", c7_0=".....", c7_11="....."),
    "map2/1205.txt": plan("join up\ntarget map0 0908", c7_0=".....", c7_10="U"),
}


def build_world(changes=None):
    """Returns the mistakes as text, and the files written."""
    with tempfile.TemporaryDirectory() as folder:
        assets, out = Path(folder, "assets"), Path(folder, "out")
        shutil.copytree(TILESETS, assets / "tilesets")
        for name, text in (WORLD | (changes or {})).items():
            path = assets / "maps" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        mistakes = [str(mistake).removeprefix(f"{assets}/maps/") for mistake in build(assets, out)]
        return mistakes, {path.name: path.read_bytes() for path in out.glob("*")}


def room(files, map_name, room_id):
    return json.loads(json.loads(files[map_name][:-1])[room_id])


def instances(record):
    return [json.loads(text) for key, text in record.items() if key.startswith("inst")]


def first_room_with(text):
    """The first layer of map0 0808 when built from that plan, by cell."""
    mistakes, files = build_world({"map0/0808.txt": text})
    assert not mistakes, mistakes
    found = instances(room(files, "map0", "0808"))
    return {(int(one["i"]), int(one["j"])): one for one in found if one["layer"] == "player"}


class MapFiles(unittest.TestCase):
    def test_records_have_the_format_that_the_game_reads(self):
        mistakes, files = build_world()
        self.assertEqual(mistakes, [])
        self.assertEqual(sorted(files), [f"map{n}" for n in range(7)])
        self.assertEqual(files["map1"], b'{"default_room":"0808"}\0')

        record = room(files, "map2", "1205")
        self.assertEqual(
            [(key, value) for key, value in record.items() if not key.startswith("inst")],
            [("quest", "-1"), ("upopen", "1"), ("downopen", "0"), ("leftopen", "0"),
             ("rightopen", "0"), ("doors", 32), ("roomtarget_x", "09"), ("roomtarget_y", "08"),
             ("maptarget", "map0")],
        )
        placed = instances(record)
        # Saved games hold these ids, so the number must never change.
        self.assertEqual(
            next(list(one.items()) for one in placed if one["obj"] != "obj_tile"),
            [("obj", "obj_demo_end_elevator"), ("spr", "spr_elevator"), ("layer", "player"),
             ("image_xscale", "1"), ("image_yscale", "1"), ("i", "7"), ("j", "10"),
             ("direction", "0"), ("image_angle", "0"), ("id", "1111366"), ("x", "120"),
             ("y", "168"), ("method0", "make_elevator_enter_only")],
        )
        spots = [(one["layer"] == "foreground", int(one["i"]), int(one["j"])) for one in placed]
        self.assertEqual(spots, sorted(set(spots)))

        first = room(files, "map0", "0808")
        self.assertEqual((first["quest"], first["doors"]), ("qu_000", 1 + 16))
        self.assertEqual(room(files, "map0", "0908")["doors"], 4 + 32)

    def test_a_turned_object_keeps_its_centre(self):
        # The crate is 32 x 16 with its origin top left; the cell's centre is (40, 56).
        for turn, position in {90: ("48", "80"), 180: ("72", "72"), 270: ("64", "48")}.items():
            with self.subTest(turn):
                header = f"C = obj_crate turn={turn} mirror"
                crate = first_room_with(plan(header, c18_10=".", c2_3="C"))[2, 3]
                self.assertEqual((crate["x"], crate["y"]), position)
                self.assertEqual((crate["image_angle"], crate["image_xscale"]), (str(turn), "-1"))

    def test_tiles_follow_their_neighbours(self):
        text = plan(
            "tileset 1", c18_10=".", c3_1="/", c9_1="\\", c3_10="/##\\", c8_5="###", c13_4="pp",
            c14_5="p",
        )
        tiles = first_room_with(text)
        masks = json.loads((TILESETS / "tileset_info1.json").read_text())["masks"]
        slopes = [tiles[cell]["spr"] for cell in ((3, 10), (6, 10), (9, 1), (3, 1))]
        codes = [masks[int(name.removeprefix("tileset1_"))] for name in slopes]
        self.assertEqual(codes, ["2", "3", "4", "5"])

        left, middle, right = (tiles[i, 5] for i in (8, 9, 10))
        self.assertEqual(left["spr"], right["spr"])
        self.assertNotEqual(left["spr"], middle["spr"])
        self.assertEqual((left["image_xscale"], right["image_xscale"]), ("1", "-1"))
        # The bend is drawn joining down and right; this one joins left and down.
        self.assertEqual(tiles[14, 4]["image_angle"], "270")

    def test_a_slope_under_ground_hangs_as_a_ceiling_whatever_lies_below_it(self):
        # An overhang of two falls, one over the other, and a rise wedged between plates.
        text = plan("tileset 1", c18_10=".", c9_1="\\", c9_2="\\", c5_4="#", c5_5="/", c5_6="#")
        tiles = first_room_with(text)
        masks = json.loads((TILESETS / "tileset_info1.json").read_text())["masks"]
        codes = [masks[int(tiles[cell]["spr"].removeprefix("tileset1_"))] for cell in
                 ((9, 1), (9, 2), (5, 5))]
        self.assertEqual(codes, ["4", "4", "5"])

    def test_ground_meets_a_flush_solid_as_ground(self):
        # Beside a crate the plate shows its rim; beside a bevel it runs on as if into more plate.
        def beside(symbol):
            tiles = first_room_with(plan("tileset 1", c18_10=".", c6_5="###" + symbol + "#"))
            return [(tiles[i, 5]["spr"], tiles[i, 5]["image_xscale"]) for i in (8, 10)]

        self.assertEqual(beside("J"), beside("#"))
        self.assertNotEqual(beside("C"), beside("#"))

    def test_a_repeating_shaft_repeats_its_tiles_too(self):
        # Thick plate, notched every eight rows down both screens, with a cable hung through the
        # join: a ride that carries the view back up eight rows must find the same tiles there.
        walls = ["####.........######", "#####........######", "###..........v#####"]
        rows = [walls[min(row % 8, 2)] for row in range(22)] + ["###....U.....######", "#" * 19]

        def shaft(setting):
            top, foot = ("\n".join(rows[k : k + 12]) for k in (0, 12))
            changes = {"map2/1204.txt": f"tileset 1\njoin down\n{setting}\nplan\n{top}",
                       "map2/1205.txt": f"tileset 1\njoin up\ntarget map0 0908\n{setting}\nplan\n{foot}"}
            mistakes, files = build_world(changes)
            self.assertEqual(mistakes, [])
            return {(int(one["i"]), 12 * k + int(one["j"])): (one["spr"], one["image_xscale"])
                    for k, name in enumerate(("1204", "1205"))
                    for one in instances(room(files, "map2", name)) if one["layer"] == "player"}

        def jumps(tiles):
            return [(i, j) for (i, j) in tiles if j < 12 and tiles[i, j] != tiles.get((i, j + 8))]

        self.assertNotEqual(jumps(shaft(";")), [])
        self.assertEqual(jumps(shaft("repeat 8")), [])

class Refusals(unittest.TestCase):
    def test_each_mistake_is_named_by_file_line_and_column(self):
        first, shaft, foot = "map0/0808.txt", "map2/1204.txt", "map2/1205.txt"
        hole = "....."
        cases = [
            (first, plan(c18_10=".", c0_4="."), f"{first}:7:1: the opening left leads nowhere"),
            (first, plan(c18_10=".", c18_9="."), f"{first}:12:19: the opening right leads into a"),
            (first, plan("join right", c18_10="."), f"{first}:1:6: 0908 does not say 'join left'"),
            (first, plan("join up", c18_10="."), f"{first}:1:6: there is no room to join"),
            (first, plan(c18_10=".", c3_9="S", c3_10="###"), f"{first}:12:4: obj_save_point needs"),
            (first, plan(c18_10=".", c5_2="?"), f"{first}:5:6: '?' is in no legend"),
            (first, plan(c18_10=".", c5_2="ff"), f"{first}:5:6: a fern fills 2 x 2 cells"),
            (first, plan(c18_10=".."), f"{first}:13:1: a row has 19 cells, not 20"),
            (first, plan("C = obj_crate mirorr", c5_2="C"), f"{first}:1:15: 'mirorr' is not one"),
            (first, plan("P = obj_player", c18_10=".", c5_2="P"),
             f"{first}:1:5: obj_player is not marked 'place'"),
            (shaft, plan("join down", c7_0=hole, c7_11=hole, c9_5="#"), f"{foot}:14:8: ground bl"),
            (foot, plan("join up", c7_0=hole), "map0/0908.txt:14:8: this elevator has no partner"),
            (foot, plan("join up\ntarget map0 0808", c7_0=hole, c7_10="U"),
             f"{foot}:14:8: this elevator has no partner"),
        ]
        for name, text, expected in cases:
            with self.subTest(expected):
                mistakes, files = build_world({name: text})
                self.assertTrue(any(found.startswith(expected) for found in mistakes), mistakes)
                self.assertEqual(files, {})

    def test_the_object_table_gives_each_type_one_number_and_a_known_parent(self):
        table = WORLD["../objects.txt"]
        for changed, expected in [
            (table.replace("obj_save_point 105", "obj_save_point 120"),
             "objects.txt:4:24: obj_save_point has the number of obj_crate"),
            (table.replace("obj_crate 120 ACTOR", "obj_crate 120 ACTR"),
             "objects.txt:3:23: ACTR is not in the table"),
        ]:
            with self.subTest(expected):
                mistakes, files = build_world({"../objects.txt": changed})
                self.assertTrue(any(expected in found for found in mistakes), mistakes)
                self.assertEqual(files, {})

    def test_no_two_cartridges_give_one_colour(self):
        # Mirrored, a cartridge gives the seventh colour after the one that it names.
        first, second = "map0/0808.txt", "map0/0908.txt"
        elevator = {"c0_10": ".", "c7_11": "E....", "c3_9": "M"}
        apart = {first: plan(c18_10=".", c3_9="O"), second: plan("target map2 1204", **elevator)}
        self.assertEqual(build_world(apart)[0], [])

        twice = apart | {first: plan(c18_10=".", c3_9="N")}
        mistakes, files = build_world(twice)
        self.assertEqual(mistakes, [f"{second}:12:4: cartridge 9 is already in map0 0808"])
        self.assertEqual(files, {})

    def test_each_counted_pickup_is_placed_as_many_times_as_counted(self):
        legend = "items obj_vhs_orb=2\n" + WORLD["legend.txt"]
        rooms = {"map0/0808.txt": plan(c18_10=".", c3_9="O"), "map2/1204.txt": WORLD["map2/1204.txt"]}
        one = {"legend.txt": legend} | rooms
        mistakes, files = build_world(one)
        self.assertEqual(mistakes, ["legend.txt:1:7: 2 obj_vhs_orb are counted, but 1 are placed: map0 0808"])
        self.assertEqual(files, {})

        both = one | {"map2/1204.txt": plan("join down", c7_0=".....", c7_11=".....", c3_9="N")}
        self.assertEqual(build_world(both)[0], [])

    def test_an_edge_may_be_declared_closed(self):
        mistakes, _ = build_world({"map0/0808.txt": plan("closed up", c18_10=".", c4_0="....")})
        self.assertEqual(mistakes, [])

    def test_a_room_that_opens_on_others_is_reached_from_the_first_room_of_a_new_game(self):
        island = {"map0/1010.txt": plan(c18_5="."), "map0/1110.txt": plan(c0_5=".")}
        mistakes, files = build_world(island)
        unreached = "1:1: no way leads here from the first room of a new game"
        self.assertEqual(mistakes, [f"map0/1010.txt:{unreached}", f"map0/1110.txt:{unreached}"])
        self.assertEqual(files, {})

        # A sealed room is a scene's own, and the way on from the crash reaches a neighbour.
        reached = {"map0/0708.txt": plan(c18_10="."), "map0/0808.txt": plan("quest qu_000", c0_10=".", c18_10=".")}
        self.assertEqual(build_world(reached | {"map0/1010.txt": plan()})[0], [])
