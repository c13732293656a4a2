/*
 * Tests the flamebot's burst of fire and its pacing, what makes it turn round, and how far one
 * flame reaches. Walls, ledge and player are laid out so that each turn has a single cause.
 */
#include "enemies/flamebot.h"

#include "enemies/enemy_play.h"

namespace {

using Flamebot = EnemyPlay;

TEST_F(Flamebot, SpraysThirtySevenFlamesThenPacesItsLedge) {
    // The ledge covers columns 10 to 12, x from 160 to 208, and the bot is placed over its middle
    // at 184.
    start_in_suit({{{"..@.......###", ".............", "###################"}}});
    auto& bot = place("obj_flamebot", {184, 136}, -1);
    ASSERT_TRUE(bot.on_ground() && !bot.blocked());
    ASSERT_TRUE(wait_for_sprite(bot, "spr_flamebot_prepare_flame", 65));

    int flames = 0;
    std::uint64_t newest = 0;
    ASSERT_TRUE(wait_until([&] {
        for (const auto& flame : game().all<obj_flamebot_flame>()) {
            // Later flames have higher serials, so each is counted once although it lives for many
            // frames. The count ends when the bot first moves.
            if (flame.serial() <= newest) continue;
            newest = flame.serial();
            ++flames;
            EXPECT_NEAR(flame.movedir, 180, 8);
        }
        return bot.x != 184;
    }));
    EXPECT_EQ(flames, 37);

    ASSERT_TRUE(wait_for_sprite(bot, "spr_flamebot_idle", 245));
    EXPECT_EQ(bot.y, 132);
    EXPECT_EQ(expect_hurts_and_dies(bot), 11);
}

TEST_F(Flamebot, TurnsOnAPlayerWhoShootsItInTheBack) {
    start_in_suit();
    auto& bot = place("obj_flamebot", {200, 168});
    ASSERT_TRUE(wait_for_sprite(bot, "spr_flamebot_walk"));
    // The hit pushes to the right, as a shot from the player's side would, while the bot faces
    // right. It is struck in the back and turns.
    enemy_take_damage(bot, 1, 1, 0);
    ASSERT_TRUE(wait_for_sprite(bot, "spr_flamebot_idle", 20));
    EXPECT_EQ(bot.x_scale, -1);

    ASSERT_TRUE(wait_for_sprite(bot, "spr_flamebot_walk"));
    // The same hit now meets its front, so it must neither stop nor turn.
    enemy_take_damage(bot, 1, 1, 0);
    EXPECT_FALSE(wait_for_sprite(bot, "spr_flamebot_idle", 60));
    EXPECT_EQ(bot.x_scale, -1);
}

TEST_F(Flamebot, ItAndWhatWalksIntoItBothTurnBack) {
    // The player gets a platform of his own, high above the floor on which the two meet.
    start_in_suit({{{"..@", "...", "####", "", "", "", "###################"}}});
    for (const auto* other : {"obj_flamebot", "obj_driller_new"}) {
        auto& bot = place("obj_flamebot", {140, 168});
        auto& walker = place(other, {180, 168}, -1);
        ASSERT_TRUE(wait_until([&] { return walker.x_scale == 1; })) << other;
        EXPECT_EQ(bot.x_scale, -1) << other;
        bot.remove();
        walker.remove();
    }
}

TEST_F(Flamebot, AFlameBurnsUntilItTurnsToSmoke) {
    start_in_suit();
    wait(20);
    // From 62 pixels away the flame ends before it reaches the player; from 45, below, it stuns
    // him.
    spawn<obj_flamebot_flame>(player().position() + Vec2{62, 0}).movedir = 180;
    expect_nothing_left();
    EXPECT_FALSE(player().stun);

    spawn<obj_flamebot_flame>(player().position() + Vec2{45, 0}).movedir = 180;
    EXPECT_TRUE(wait_until([&] { return player().stun; }, 30));
}

}  // namespace
