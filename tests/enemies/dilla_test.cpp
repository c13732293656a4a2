/*
 * Checks when a dilla curls up and bowls at the player, what ends the roll, and what keeps it from
 * starting. Its state is read from the outside, by waiting for the sprites of curling, uncurling
 * and walking.
 */
#include "enemies/enemy_play.h"
#include "world/doors/lock_door.h"
#include "world/wall.h"

namespace {

using Dilla = EnemyPlay;

TEST_F(Dilla, BowlsAtThePlayerAndWalksAwayFromTheWallThatStopsIt) {
    start_in_suit();
    wait(20);
    player().x = 240;
    shield_player();
    auto& dilla = place("obj_dilla", {60, 168});
    ASSERT_TRUE(wait_for_sprite(dilla, "spr_dilla_into_ball"));
    // The distance is measured to the player's near edge, not to his position.
    EXPECT_NEAR(player().bounds().left - dilla.x, 93, 1);

    dilla.x = 40;  // Far enough for the hop to die down before the wall.
    ASSERT_TRUE(wait_until([&] { return dilla.y < 150; }));
    ASSERT_TRUE(wait_for_sprite(dilla, "spr_dilla_outof_ball"));
    EXPECT_GT(dilla.x, 270);
    EXPECT_TRUE(hears("snd_dilla_hitwall"));
    ASSERT_TRUE(wait_until([&] { return dilla.x_scale == -1; }, 20));
    EXPECT_EQ(expect_hurts_and_dies(dilla), 3);
}

TEST_F(Dilla, ReboundsOffAWallInMidHopAndRollsToAStop) {
    start_in_suit();
    shield_player();
    auto& dilla = place("obj_dilla", {80, 168}, -1);
    ASSERT_TRUE(wait_for_sprite(dilla, "spr_dilla_outof_ball"));
    ASSERT_TRUE(wait_for_sprite(dilla, "spr_dilla_walk"));
    // It set off to the left from 80, so ending to the right of that shows that the rebound
    // carried it back.
    EXPECT_GT(dilla.x, 80);
    EXPECT_EQ(dilla.x_scale, 1);
}

TEST_F(Dilla, DoesNotSeeThroughAWallOrBehindIt) {
    start_in_suit();
    spawn<obj_wall>({72, 168});
    auto& dilla = place("obj_dilla", {120, 168}, -1);
    EXPECT_FALSE(wait_for_sprite(dilla, "spr_dilla_into_ball", 120));
    EXPECT_EQ(dilla.x_scale, 1);
}

TEST_F(Dilla, IsThreeTimesAsToughInALockRoom) {
    start_in_suit();
    spawn<obj_door_auto_U>({280, 40});
    // Three times the 3 shots counted above. The door has to be there first, because the hit
    // points are read as soon as the dilla is placed.
    EXPECT_EQ(place("obj_dilla", {200, 168}).hp, 9);
}

}  // namespace
