/*
 * Checks what turns a drone from patrol to chase: passing over the player, or being hit. The last
 * test sets off the chase by hand, to see that the drone stays inside the view.
 */
#include "enemies/drone.h"

#include "enemies/enemy_play.h"

namespace {

using Drone = EnemyPlay;

TEST_F(Drone, PatrolsUntilOverThePlayerThenChasesAndDiesToThreeShots) {
    start_in_suit();
    auto& drone = place("obj_drone", {240, 60});
    ASSERT_TRUE(wait_for_sprite(drone, "spr_drone_pissed"));
    EXPECT_EQ(drone.y.get(), 60);
    // The chase begins as the drone's left edge reaches the player's right edge, since it comes
    // from the right.
    EXPECT_NEAR(drone.bounds().left, player().bounds().right, 2);
    EXPECT_TRUE(hears("snd_drone_siren"));

    EXPECT_TRUE(wait_until([&] { return player().stun; }));
    EXPECT_TRUE(hears("snd_drone_fly"));
    EXPECT_EQ(shoot_dead(drone), 3);
    expect_nothing_left();
}

TEST_F(Drone, AHitKnocksItBackAndAlertsIt) {
    start_in_suit();
    auto& drone = spawn<obj_drone>({200, 60});
    enemy_take_damage(drone, 1, -9, 0);
    wait(drone.stuntimer + 1);
    EXPECT_EQ(drone.hspd, -0.5);
    EXPECT_TRUE(wait_for_sprite(drone, "spr_drone_pissed", 2));
}

TEST_F(Drone, CanBeKeptBelowTheTopOfTheView) {
    start_in_suit({{{"..@", "...", "#####"}}});
    auto& drone = spawn<obj_drone>({200, 20});
    drone.no_screen_exit = true;
    drone.vspd = -4;
    process_drone_piss_off(drone);
    EXPECT_FALSE(wait_until([&] { return drone.y < game().view().y + 8; }, 30));
    // It was sent upwards at -4, so a positive speed shows that it was turned back.
    EXPECT_GT(drone.vspd, 0);
}

}  // namespace
