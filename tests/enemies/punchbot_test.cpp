/*
 * Leads a punchbot from noticing the player through the punch to the reload, and checks when hits
 * count and what becomes of its fist. The fist is an actor of its own, so the tests look it up by
 * type and follow it apart from the bot.
 */
#include "enemies/enemy_play.h"

namespace {

class Punchbot : public EnemyPlay {
protected:
    bool wait_for_fist() {
        return wait_until([&] { return find("obj_punchbot_fist"); });
    }
};

TEST_F(Punchbot, SeesStalksAndPunchesArmouredAllTheWhileItsFistIsIn) {
    start_in_suit();
    auto& bot = place("obj_punchbot", {160, 152}, -1);
    // Hits the bot two ticks into the pose and expects its 35 hit points untouched. A failed
    // ASSERT leaves only this lambda, so the test itself goes on.
    const auto expect_armoured = [&](std::string_view pose) {
        ASSERT_TRUE(wait_for_sprite(bot, pose));
        wait(2);
        enemy_take_damage(bot, 1, 1, 0);
        EXPECT_EQ(bot.hp, 35) << pose;
    };
    expect_armoured("spr_punchbot_alert");
    expect_armoured("spr_punchbot_punch");
    EXPECT_NEAR(bot.x - player().x, 72, 2);
    ASSERT_TRUE(wait_for_fist());
    EXPECT_TRUE(wait_until([&] { return player().stun; }, 16));
    ASSERT_TRUE(wait_until([&] { return !find("obj_punchbot_fist"); }, 45));
    expect_armoured("spr_punchbot_reload");
    EXPECT_TRUE(wait_for_sprite(bot, "spr_punchbot_idle", 30));
    // All 35 are still to be shot away, which shows that none of the earlier hits counted.
    EXPECT_EQ(shoot_dead(bot, 6000), 35);
    expect_nothing_left();
}

TEST_F(Punchbot, AHitWakesItAndAnotherMakesItPunchFromAfar) {
    start_in_suit();
    auto& bot = place("obj_punchbot", {260, 152});
    EXPECT_FALSE(wait_for_sprite(bot, "spr_punchbot_alert", 60));
    enemy_take_damage(bot, 1, 1, 0);
    ASSERT_TRUE(wait_for_sprite(bot, "spr_punchbot_walk", 50));
    wait(10);
    EXPECT_EQ(bot.x_scale, -1);
    enemy_take_damage(bot, 1, 1, 0);
    EXPECT_TRUE(wait_for_sprite(bot, "spr_punchbot_punch", 17));
}

TEST_F(Punchbot, ItsFistHangsWhileItIsStunnedAndBreaksWhenItDies) {
    start_in_suit();
    shield_player();
    auto& bot = place("obj_punchbot", {160, 152}, -1);
    ASSERT_TRUE(wait_for_fist());
    // A Ref turns false once the fist is removed, which the end of this test relies on.
    const Ref<ACTOR> fist = *find("obj_punchbot_fist");
    wait(16);
    EXPECT_EQ(fist->start_position().x - fist->x, 68);

    // A lethal hit. For 15 ticks the fist stays 68 to the left of its start, and within 2 more it
    // is gone.
    enemy_take_damage(bot, 35, 1, 0);
    wait(15);
    ASSERT_TRUE(fist);
    EXPECT_EQ(fist->start_position().x - fist->x, 68);
    wait(2);
    EXPECT_FALSE(fist);
    EXPECT_EQ(count("obj_bulimp_sm"), 13);
}

}  // namespace
