/*
 * Follows a helijumper through its flights by the sprites for walking, opening, flying and
 * closing, and checks in which of them a hit counts. Each wait begins where the last one ended, so
 * their order is the order of the flight.
 */
#include "enemies/enemy_play.h"

namespace {

using Helijumper = EnemyPlay;

TEST_F(Helijumper, LeapsClimbsOnItsRotorAndIsHurtOnlyInTheAir) {
    start_in_suit();
    auto& jumper = place("obj_helijumper", {100, 168});
    // This deals a real hit. One lands in each of the two flights, which leaves 5 of its 7 hit
    // points for the final count.
    const auto hurt_by_a_hit = [&] {
        const double before = jumper.hp;
        enemy_take_damage(jumper, 1, 1, 0);
        return jumper.hp < before;
    };

    for (int flight = 0; flight < 2; ++flight) {
        ASSERT_TRUE(wait_for_sprite(jumper, "spr_helijumper_walk"));
        EXPECT_FALSE(hurt_by_a_hit());
        ASSERT_TRUE(wait_for_sprite(jumper, "spr_helijumper_open", 115));
        EXPECT_TRUE(jumper.on_ground()) << "it gives no warning";
        ASSERT_TRUE(wait_for_sprite(jumper, "spr_helijumper_fly", 45));
        EXPECT_TRUE(hurt_by_a_hit());
        EXPECT_TRUE(wait_until([&] { return jumper.y < 120; })) << "higher than a leap goes";
        ASSERT_TRUE(wait_for_sprite(jumper, "spr_helijumper_close"));
        // The hit comes one tick into closing, when it must no longer count.
        wait(1);
        EXPECT_FALSE(hurt_by_a_hit());
    }
    EXPECT_EQ(expect_hurts_and_dies(jumper), 5);
}

TEST_F(Helijumper, TurnsAtAWallInTheAirAndDropsStraightDown) {
    start_in_suit();
    auto& jumper = place("obj_helijumper", {215, 168});
    ASSERT_TRUE(wait_for_sprite(jumper, "spr_helijumper_close"));
    EXPECT_EQ(jumper.x_scale, -1);
    EXPECT_TRUE(jumper.blocked(1, 0));
}

}  // namespace
