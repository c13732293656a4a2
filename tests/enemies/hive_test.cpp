/*
 * Checks how a hive keeps up its number of flies, how both are killed and how a single fly
 * attacks.
 */
#include "enemies/hive.h"

#include "enemies/enemy_play.h"

namespace {

using Hive = EnemyPlay;

TEST_F(Hive, KeepsTwoFliesWhichOutliveIt) {
    start_in_suit();
    auto& hive = place("obj_hive", {200, 168});
    const auto flies_held_still = [&] {
        // Each check also stops the flies, including new ones. Left to act, they would charge the
        // player and be gone, and the count would no longer show the hive's limit.
        for (auto& fly : game().all<obj_hivefly>()) fly.state = scr_none;
        return count("obj_hivefly");
    };
    EXPECT_FALSE(wait_until([&] { return flies_held_still() > 2; }, 900));
    ASSERT_EQ(count("obj_hivefly"), 2);

    the<obj_hivefly>().remove();
    EXPECT_TRUE(wait_until([&] { return flies_held_still() == 2; }, 240));
    enemy_event_die(hive);
    EXPECT_EQ(count("obj_hivefly"), 2);
}

TEST_F(Hive, HurtsAndTakesFourShotsOrEightInALockRoom) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_hive", {200, 168})), 4);
    EXPECT_EQ(expect_hurts_and_dies(place("obj_hivefly", {200, 60})), 1);

    // The door is spawned before the hive, whose hit points are read as soon as it is placed: 8
    // instead of 4.
    driver.spawn("obj_door_auto_U", {280, 168});
    EXPECT_EQ(place("obj_hive", {200, 168}).hp, 8);
}

TEST_F(Hive, AFlyBacksOffThenChargesThePlayerAndLeaves) {
    start_in_suit();
    // A Ref, because the fly is gone by the end of the test.
    const Ref fly = spawn<obj_hivefly>({200, 100});
    ASSERT_TRUE(wait_until([&] { return fly->hspd != 0; }));
    EXPECT_GT(fly->hspd, 0);
    EXPECT_TRUE(wait_until([&] { return player().stun; }));
    expect_nothing_left();
}

TEST_F(Hive, AFlyRightAboveThePlayerKeepsItsFacing) {
    start_in_suit();
    auto& fly = place("obj_hivefly", {player().x, 40}, -1);
    wait(1);
    EXPECT_EQ(fly.x_scale.get(), -1);
}

}  // namespace
