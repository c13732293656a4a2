/*
 * Checks a missilecopter's distance, its loading and firing, and what hits do to it in different
 * phases. Timing matters throughout, since the tests strike at a chosen sprite or tick and then
 * look for the phase that should follow.
 */
#include "enemies/enemy_play.h"

namespace {

using Missilecopter = EnemyPlay;

TEST_F(Missilecopter, KeepsItsDistanceAndFiresOnTimeThoughHitWhileLoading) {
    start_in_suit();
    auto& copter = place("obj_missilecopter", {270, 60});
    ASSERT_TRUE(wait_for_sprite(copter, "spr_missilecopter_load", 245));
    // Anything from 90 to 150 away passes.
    EXPECT_NEAR(distance(copter.position(), player().position()), 120, 30);
    EXPECT_EQ(copter.x_scale, -1);
    EXPECT_TRUE(hears("snd_drone_fly"));

    wait(2);
    // This hit falls during loading and must not stop the rocket. It also takes one of the 14 hit
    // points, hence 13 at the end.
    enemy_take_damage(copter, 1, 1, 0);
    EXPECT_TRUE(wait_until([&] { return count("obj_guardian_rocket") == 1; }, 55));
    EXPECT_TRUE(wait_until([&] { return player().stun; }));
    wait(90);
    EXPECT_EQ(expect_hurts_and_dies(copter), 13);
}

TEST_F(Missilecopter, HangsStillWhenHitInFlight) {
    start_in_suit();
    auto& copter = place("obj_missilecopter", {270, 60});
    wait(20);
    const double x = copter.x;
    enemy_take_damage(copter, 1, 1, 0);
    // It has not moved 15 ticks after the hit, but is flying left again 3 ticks later.
    wait(15);
    EXPECT_EQ(copter.x, x);
    wait(3);
    EXPECT_LT(copter.x, x);
}

TEST_F(Missilecopter, FliesOnAfterTwoQuickHitsJustAsItHasFired) {
    start_in_suit();
    shield_player();
    auto& copter = place("obj_missilecopter", {270, 60});
    ASSERT_TRUE(wait_for_sprite(copter, "spr_missilecopter_shoot"));
    ASSERT_TRUE(wait_for_sprite(copter, "spr_missilecopter_fly"));
    enemy_take_damage(copter, 1, 1, 0);
    // The second hit comes long before the 15 ticks for which the test above finds it hanging
    // still.
    wait(2);
    enemy_take_damage(copter, 1, 1, 0);
    EXPECT_TRUE(wait_for_sprite(copter, "spr_missilecopter_load"));
}

}  // namespace
