/*
 * Plays the carrybot through its round: it drops its load near the player, waits until that is
 * gone and fetches another, with `hasObject` telling whether it holds one. Further tests cover the
 * fan that unfolds into a bot, and the bomb with its flames, spawned without a bot. Both suites
 * are other names for EnemyPlay, so each test must start a room before it spawns anything.
 */
#include "enemies/carrybot.h"

#include <algorithm>

#include "enemies/bomb.h"
#include "enemies/enemy_play.h"
#include "enemies/frog.h"
#include "player/rocket.h"

namespace {

using Carrybot = EnemyPlay;
using Bomb = EnemyPlay;

TEST_F(Carrybot, BombsThePlayerReloadsAndLeavesItsLoadWhenKilled) {
    start_in_suit();
    auto& bot = spawn<obj_carrybot>({240, 60});
    ASSERT_TRUE(wait_until([&] { return count("obj_carrybot_bomb") == 1; }));
    EXPECT_NEAR(bot.x - player().x, 32, 1.5);
    EXPECT_TRUE(wait_until([&] { return player().stun; })) << "the flames missed";

    shield_player();
    ASSERT_TRUE(wait_until([&] { return bot.hasObject; }));
    // It is killed while holding a load, so exactly one bomb must be left behind. The wait after
    // that gives the bomb time to go off and burn out.
    enemy_event_die(bot);
    EXPECT_EQ(count("obj_carrybot_bomb"), 1);
    wait(100);
    expect_nothing_left();
}

TEST_F(Carrybot, HurtsAndTakesTenShots) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_carrybot", {200, 60})), 10);
}

TEST_F(Carrybot, DoesNotReloadWhileItsFrogLives) {
    start_in_suit();
    shield_player();
    auto& bot = spawn<obj_carrybot>({60, 60});
    bot.carry(kind<obj_frog>);
    wait(2);
    // Here the wait is meant to run out: as long as the frog lives, the bot stays empty. Once the
    // frog is removed, 40 frames are enough.
    EXPECT_FALSE(wait_until([&] { return bot.hasObject; }));
    the<obj_frog>().remove();
    EXPECT_TRUE(wait_until([&] { return bot.hasObject; }, 40));
}

TEST_F(Carrybot, WithNoWayOutOfAWallKeepsItsPlace) {
    start_in_suit();
    auto& bot = spawn<obj_carrybot>({200, 184});
    wait(20);
    EXPECT_EQ(bot.x.get(), 200);
}

TEST_F(Carrybot, TheSecondFanUnfoldsFirstAndHigherAndInTheHubCarriesAFrog) {
    TestRoom hub = walled_room();
    hub.map = maps::sorting_hall;
    start_in_suit({hub});
    spawn<obj_carrybot_fan>({150, 100});
    spawn<obj_carrybot_fan>({220, 100});
    ASSERT_TRUE(wait_until([&] { return count("obj_carrybot_fan") == 1; }));
    // The bot stands at the x of the fan spawned second, and 84 is 16 above the height at which
    // that fan was placed.
    EXPECT_NEAR(the<obj_carrybot>().x, 220, 1);
    EXPECT_NEAR(the<obj_carrybot>().y, 84, 1);
    EXPECT_TRUE(the<obj_carrybot>().holdingObject == kind<obj_frog>);
}

TEST_F(Bomb, ItsFlamesRunToAWallAndToAnEdge) {
    start_in_suit({{{"..@....#", ".......#", "#############"}}});
    spawn<obj_carrybot_bomb>({168, 100});
    double left = 168;
    double right = 168;
    for (int frame = 0; frame < 300; ++frame) {
        wait(1);
        for (const auto& flame : game().all<obj_bombflame>()) {
            // A flame that has not yet made the next one must have floor beneath it, or the row
            // would run on over the edge.
            EXPECT_TRUE(flame.hasCreatedChild || flame.on_ground());
            left = std::min<double>(left, flame.x);
            right = std::max<double>(right, flame.x);
        }
    }
    // With cells of 16 pixels, the wall in column 7 ends at 128 and the floor's 13 cells end at
    // 208. The outermost flames stop half a cell short of each, at 136 and 200.
    EXPECT_EQ(left, 136);
    EXPECT_EQ(right, 200);
    EXPECT_EQ(count("obj_enemy"), 0);
}

TEST_F(Bomb, SmallShotsAndRocketsKnockItAway) {
    start_in_suit();
    for (const auto& [shot, hspd] :
         {std::pair{kind<obj_bullet_sm>, 3}, {kind<obj_rocket_new>, 3}, {kind<obj_bullet_lg>, 0}}) {
        auto& bomb = spawn<obj_carrybot_bomb>({150, 60});
        // Starting 4 pixels left of the bomb, the shot meets it within one frame and pushes it to
        // the right, hence the positive speeds.
        game().create(shot, {146, 60});
        wait(1);
        EXPECT_EQ(bomb.hspd, hspd);
        bomb.remove();
    }
    EXPECT_EQ(count("obj_rocketboom"), 1);
}

}  // namespace
