/*
 * Checks the guardian rocket's chase and its delayed blast, then a stun during which an enemy's
 * own routine goes on running.
 */
#include "enemies/homing_rocket.h"

#include "enemies/acting_stun.h"
#include "sounds/enemies/homing_rocket.h"
#include "support/play.h"

namespace {

using HomingRocket = Play;

TEST_F(HomingRocket, TurnsAfterThePlayerAndHurts) {
    start_in_suit();
    spawn<obj_guardian_rocket>({200, 40});
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_guardian_rocket>(); }));
    // The rocket is gone, has cost exactly one hit point and has taken its hum with it.
    EXPECT_EQ(game().run.cur_hp, progress().max_hp - 1);
    EXPECT_FALSE(game().audio.playing(snd_guardian_missile_hum));
}

TEST_F(HomingRocket, GoesOffTwoTicksAfterAHit) {
    start_in_suit();
    enemy_take_damage(spawn<obj_guardian_rocket>({200, 40}), 1, 0, 0);
    wait(1);
    EXPECT_TRUE(game().exists<obj_guardian_rocket>());
    wait(1);
    EXPECT_FALSE(game().exists<obj_guardian_rocket>());
}

using ActingStun = Play;

void walk_to_the_mark(obj_enemy& enemy) {
    enemy.x += 1;
    if (enemy.x >= 205) enemy.state = scr_none;
}

TEST_F(ActingStun, LetsTheEnemyGoOnAndKillsItWhenItMovesToAnotherRoutine) {
    start_in_suit();
    auto& enemy = spawn<obj_enemy>({200, 40});
    enemy.state = walk_to_the_mark;
    enemy.stun_state = gary_state_stun;
    // The hit takes all its hit points, yet the enemy walks on from x 200 by one a tick. At tick 4
    // it is at 204; at tick 5 it reaches 205, changes its routine and dies in that same tick.
    enemy_take_damage(enemy, enemy.hp, 0, 0);
    wait(4);
    EXPECT_EQ(enemy.x.get(), 204);
    wait(1);
    EXPECT_FALSE(game().exists<obj_enemy>());
}

}  // namespace
