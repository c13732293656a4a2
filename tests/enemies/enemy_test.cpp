/*
 * Tests the rules common to all enemies, with a frog as the example: damage and stun, armour,
 * hiding behind a puff of cloud, and the `eny_null` marker. The fixture holds the frog by `Ref`,
 * so a test can see whether it has been removed.
 */
#include "enemies/enemy.h"

#include "core/effects.h"
#include "enemies/frog.h"
#include "enemies/services.h"
#include "support/play.h"

namespace {

struct Enemy : Play {
    Enemy() {
        start_in_suit();
        enemy = spawn<obj_frog>({200, 160});
    }

    Ref<obj_enemy> enemy;
};

TEST_F(Enemy, OneHitCountsPerStunAndDeathWaitsForItsEnd) {
    enemy_take_damage(*enemy, 1, -3, 0);
    enemy_take_damage(*enemy, 1, 3, 0);
    EXPECT_EQ(enemy->hp, 1);
    // The knock of -3 is cut to -1. The second hit came during the stun, so neither its direction
    // nor its damage counts.
    EXPECT_EQ(enemy->hurt_hspd, -1);
    wait(16);
    ASSERT_FALSE(enemy->stunned());

    enemy_take_damage(*enemy, 5, 0, 0);
    // The stun lasts 16 frames: after 15 the frog is still there with no hit points left, and the
    // next frame removes it.
    wait(15);
    ASSERT_TRUE(enemy);
    wait(1);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(game().count<obj_enemy_gibs>(), 4);
}

TEST_F(Enemy, ArmourCostsOneTickAndNoHitPoints) {
    const Routine before = enemy->state;
    enemy->stun_state = enemy_state_stun_invul;
    enemy_take_damage(*enemy, 5, 0, 0);
    enemy_take_damage(*enemy, 5, 0, 0);
    wait(1);
    EXPECT_EQ(enemy->hp, 2);
    EXPECT_TRUE(enemy->state == before);
}

TEST_F(Enemy, HiddenOneIsHarmlessAndStartsOnlyWhenItsPuffHasCleared) {
    scr_hide_enemies(game());
    enemy->move_to(player().position());
    wait(5);
    EXPECT_EQ(game().run.cur_hp, starting_hp);

    enemy->x = 200;
    scr_unhide_enemies(game());
    wait(2);
    EXPECT_TRUE(enemy->visible);
    // It can be seen again but has no routine to run until the cloud is gone.
    EXPECT_FALSE(enemy->state);
    ASSERT_TRUE(wait_until([&] { return !game().exists<obj_hidecloud>(); }));
    EXPECT_TRUE(enemy->state);
}

TEST_F(Enemy, AHitAsItsPuffClearsStillKillsIt) {
    scr_hide_enemies(game());
    scr_unhide_enemies(game());
    const Ref<obj_hidecloud> cloud = the<obj_hidecloud>();
    const auto about_to_clear = [&] {
        // True within three animation steps of the cloud's end. A cloud already gone also ends the
        // wait, and the check after it then fails the test.
        return !cloud || cloud->iindex + 3 * cloud->frame_speed >= cloud->frame_count();
    };
    ASSERT_TRUE(wait_until(about_to_clear));
    ASSERT_TRUE(cloud);
    enemy_take_damage(*enemy, 5, 0, 0);
    wait(16);
    EXPECT_FALSE(enemy);
}

TEST_F(Enemy, HasOneMarkerAtMostAndTakesItAlong) {
    enemy_null(*enemy);
    enemy_null(*enemy);
    EXPECT_EQ(game().count<eny_null>(), 1);
    scr_hide_enemies(game());
    // An enemy that carries a marker is passed over when the others are hidden.
    EXPECT_TRUE(enemy->visible);
    enemy->remove_quietly();
    EXPECT_EQ(game().count<eny_null>(), 0);
}

}  // namespace
