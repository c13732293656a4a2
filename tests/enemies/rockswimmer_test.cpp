/*
 * Checks how a rockswimmer moves inside a strip of rock, leaps out at a player overhead and ends
 * when it leaves the rock. Each test picks its strip through start_in, and those that want a leap
 * then move the player above it.
 */
#include "enemies/enemy_play.h"
#include "world/wall.h"

namespace {

struct Rockswimmer : EnemyPlay {
    /// In a row of rock at y 168, of which the player stands well clear.
    obj_enemy& start_in(std::string_view row) {
        // R stands for obj_wall2, the rock it swims in. Six of them from column 8 span x 128 to
        // 224, with the swimmer placed at 168.
        start_in_suit({{{"..@", "...", row, "###################"}, {{'R', {"obj_wall2"}}}}});
        return place("obj_rockswimmer", {168, 168});
    }
};

TEST_F(Rockswimmer, TurnsAtWallsAndSwimsOnWhenShot) {
    auto& swimmer = start_in("########RRRRRR#####");
    enemy_take_damage(swimmer, 5, 0, 0);
    EXPECT_TRUE(wait_until([&] { return swimmer.x_scale < 0; }));
    EXPECT_TRUE(wait_until([&] { return swimmer.x_scale > 0; }));
    wait(300);
    ASSERT_EQ(count("obj_rockswimmer"), 1);
    EXPECT_EQ(swimmer.y.get(), 168);
    expect_hurts(swimmer);
}

TEST_F(Rockswimmer, LeapsAtThePlayerFlipsAndDivesBackIn) {
    auto& swimmer = start_in("########RRRRRR#####");
    shield_player();
    // The player has to come near before it leaps, as start_in leaves them far to the left.
    player().x = 176;
    ASSERT_TRUE(wait_for_sprite(swimmer, "spr_rockswimmer_cd"));
    EXPECT_TRUE(wait_until([&] { return swimmer.y < 146; }, 30));
    ASSERT_TRUE(wait_until([&] { return swimmer.rotation == 0; }, 60));
    EXPECT_EQ(swimmer.y.get(), 168);
    EXPECT_TRUE(wait_until([&] { return swimmer.x_scale == 1; }, 3));
}

TEST_F(Rockswimmer, ShattersOutOfTheRockAndItsPiecesExplode) {
    // This rock ends at x 192 with no wall behind it, so the swimmer runs out of it instead of
    // turning.
    start_in("########RRRR");
    ASSERT_TRUE(wait_until([&] { return count("obj_rockswimmer") == 0; }, 30));
    EXPECT_EQ(count("obj_rockswimmer_particles"), 4);
    EXPECT_TRUE(wait_until([&] { return count("obj_rockswimmer_particles") == 0; }, 115));
    expect_nothing_left();
}

TEST_F(Rockswimmer, IsRemovedWhenItFallsOutOfTheArea) {
    auto& swimmer = start_in("########RRRRRR#####");
    shield_player();
    player().x = 176;
    ASSERT_TRUE(wait_for_sprite(swimmer, "spr_rockswimmer_cd"));
    // The player goes back to ground that stays, while the walls beyond x 100 vanish under the
    // leaping swimmer and leave it nothing to land in.
    player().x = 40;
    for (auto& wall : game().all<obj_wall>()) {
        if (wall.x > 100) wall.remove_quietly();
    }
    EXPECT_TRUE(wait_until([&] { return count("obj_rockswimmer") == 0; }));
}

}  // namespace
