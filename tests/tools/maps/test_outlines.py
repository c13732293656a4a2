"""Which walls make a screen's outline, and which screens the comparison finds alike."""

from pathlib import Path
import shutil
import tempfile
import unittest

from outlines import Screen, nearest_pairs, outline_of, screens_of
from test_build import TILESETS, plan
from world import World

OBJECTS = """
    ACTOR 1000 - -
    obj_crate 120 ACTOR spr_crate place
    obj_wall 2 ACTOR spr_crate place solid
    obj_wall2 174 obj_wall spr_crate place
    obj_dwall3 227 obj_wall2 spr_crate place
    obj_hotlava 175 ACTOR spr_crate place
"""
LEGEND = "C = obj_crate\nW = obj_wall\n@ = obj_wall2\nR = obj_dwall3\nL = obj_hotlava"


def world_of(rooms):
    """A world of just those plans, keyed by `mapN/CCRR.txt`, with the real tilesets."""
    with tempfile.TemporaryDirectory() as folder:
        assets = Path(folder)
        shutil.copytree(TILESETS, assets / "tilesets")
        files = {
            "../objects.txt": OBJECTS,
            "legend.txt": LEGEND,
            "sprites.txt": "spr_crate frames=2 origin=0,0",
            "spr_crate.svg": '<svg width="32" height="32"/>',
        }
        for name, text in (files | rooms).items():
            path = assets / "maps" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return World(assets)


class Outline(unittest.TestCase):
    def test_ground_solid_objects_and_rock_of_every_kind_are_wall_but_a_crate_is_not(self):
        world = world_of({"map0/0808.txt": plan(c3_5="C@RW")})
        room = world.maps["map0"].rooms["0808"]
        catalogue = world.catalogue
        cells = outline_of(room, catalogue.sprites, catalogue.types)
        self.assertEqual({(4, 5), (5, 5), (6, 5)}, {c for c in cells if c[1] == 5 and 0 < c[0] < 18})
        self.assertIn((0, 5), cells)
        self.assertNotIn((3, 5), cells)

    def test_the_kilns_lava_sets_as_wall_once_cooled_and_no_room_is_compared_with_itself(self):
        world = world_of({"map3/0808.txt": plan(c1_10="LLLL"), "map3/0908.txt": plan()})
        screens = screens_of(world, ["map3"])
        self.assertEqual(["map3 0808", "map3 0808 cooled", "map3 0908"], [str(s) for s in screens])
        cooled = screens[1].outline - screens[0].outline
        self.assertEqual({(1, 10), (2, 10), (3, 10), (4, 10)}, cooled)
        pairs = nearest_pairs(screens)
        self.assertEqual(2, len(pairs))
        self.assertEqual((0, "map3 0808"), (pairs[0].score, str(pairs[0].first)))


def screen(name, cells=frozenset()):
    return Screen(name, False, frozenset(cells))


class Nearest(unittest.TestCase):

    def test_a_copy_drawn_the_other_way_round_or_a_cell_aside_scores_as_the_same_shape(self):
        left_shelf = {(i, 5) for i in range(1, 6)}
        cases = [
            ("mirrored", {(18 - i, j) for i, j in left_shelf}, True, (0, 0)),
            ("a cell lower", {(i, j + 1) for i, j in left_shelf}, False, (0, 1)),
        ]
        for what, copy, mirrored, shift in cases:
            with self.subTest(what):
                [pair] = nearest_pairs([screen("one", left_shelf), screen("two", copy)])
                self.assertEqual((0, mirrored, shift), (pair.score, pair.mirror, pair.shift))

    def test_the_nearest_pair_comes_first_and_each_differing_cell_counts(self):
        shelf = {(i, 5) for i in range(1, 6)}
        pillar = {(9, j) for j in range(1, 11)}
        screens = [screen("shelf", shelf), screen("bare"), screen("pillar", pillar)]
        scores = [(p.score, str(p.first), str(p.second)) for p in nearest_pairs(screens)]
        self.assertEqual(
            [(5, "shelf", "bare"), (10, "bare", "pillar"), (15, "shelf", "pillar")], scores
        )


if __name__ == "__main__":
    unittest.main()
