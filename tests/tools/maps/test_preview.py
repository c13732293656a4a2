"""What the preview draws of a room whose state the game changes."""

import unittest

from layout import Instance
from brushes import Pose
from preview import _left_after_cooling, _left_while_hot


def placed(kind, sprite="spr_any", cell=(1, 1)):
    return Instance(kind, sprite, "player", cell, (24, 24), Pose())


class CooledKilns(unittest.TestCase):
    def test_lava_sets_as_rock_in_its_cell_and_what_lives_in_it_is_gone(self):
        room = [
            placed("obj_hotlava", "spr_hotlava_top", (2, 10)),
            placed("obj_hotlava_flow", "spr_lavaflow", (5, 4)),
            placed("obj_lavaflow_source"),
            placed("obj_fireball"),
            placed("obj_steam_cloud_generator"),
        ]
        kept = _left_after_cooling(room)
        self.assertEqual(
            [(i.type, i.sprite, i.cell) for i in kept],
            [("obj_wall2", "spr_rock", (2, 10)), ("obj_wall2", "spr_rock", (5, 4))],
        )

    def test_a_driller_in_lava_is_gone_while_it_is_hot_and_clears_a_pocket_once_it_has_cooled(self):
        room = [placed("obj_hotlava", "spr_hotlava_top", (column, 10)) for column in range(1, 6)]
        room += [
            placed("obj_wall2", "spr_rock", (3, 9)),
            placed("obj_driller_new", "spr_armoured_driller_patrol", (3, 10)),
            placed("obj_driller_new", "spr_armoured_driller_patrol", (8, 9)),
        ]
        self.assertEqual(
            [i.cell for i in _left_while_hot(room) if i.type == "obj_driller_new"], [(8, 9)]
        )
        kept = _left_after_cooling(room)
        self.assertEqual([i.cell for i in kept if i.type == "obj_wall2"], [(1, 10), (5, 10)])
        self.assertEqual(len([i for i in kept if i.type == "obj_driller_new"]), 2)


class HotKilns(unittest.TestCase):
    def test_lava_draws_as_the_room_start_picks_it(self):
        pool = [(column, row) for column in (3, 4, 5) for row in (9, 10)]
        # A pool, a lone cell, and one with lava above it but none beside or below.
        cells = pool + [(8, 10), (11, 4), (11, 5)]
        room = [placed("obj_hotlava", "spr_hotlava_top", cell) for cell in cells]
        room += [placed("obj_hotlava_flow", "spr_lavaflow", (14, row)) for row in (2, 3)]
        drawn = {i.cell: i.sprite for i in _left_while_hot(room)}
        expected = [
            ((4, 9), "spr_hotlava_top"),
            ((4, 10), "spr_hotlava_fill"),
            ((8, 10), "spr_hotlava_mound"),
            ((11, 4), "spr_hotlava_top"),
            ((11, 5), "spr_hotlava_fill"),
            ((14, 2), "spr_lavaflow"),
            ((14, 3), "spr_lavaflow_splashflow"),
        ]
        for cell, sprite in expected:
            with self.subTest(cell=cell):
                self.assertEqual(drawn[cell], sprite)


if __name__ == "__main__":
    unittest.main()
