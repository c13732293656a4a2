/*
 * Checks a froggo's toughness, what makes it pop, its hop at the player and the map methods that
 * steer it. The tests follow it through its sprites, and the order of the waits matters because
 * each one starts where the last ended.
 */
#include "enemies/enemy_play.h"
#include "world/liquid.h"

namespace {

using Froggo = EnemyPlay;

TEST_F(Froggo, HurtsAndDies) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_froggo", {200, 90})), 3);
}

TEST_F(Froggo, PopsAfterAShortStunAndThenHopsAtThePlayer) {
    start_in_suit();
    auto& froggo = place("obj_froggo", {150, 150});
    // The stun still holds after five ticks and is over after the sixth.
    enemy_take_damage(froggo, 1, 0, 0);
    wait(5);
    EXPECT_TRUE(froggo.stunned());
    wait(1);
    EXPECT_FALSE(froggo.stunned());

    ASSERT_TRUE(wait_for_sprite(froggo, "spr_froggo"));
    const double from = froggo.x;
    // Together the two waits bracket the jump: none in 59 ticks, then one within the next 3.
    EXPECT_FALSE(wait_for_sprite(froggo, "spr_froggo_jump", 59));
    ASSERT_TRUE(wait_for_sprite(froggo, "spr_froggo_jump", 3));
    ASSERT_TRUE(wait_for_sprite(froggo, "spr_froggo"));
    EXPECT_NEAR(froggo.x, from - 50, 3);
}

TEST_F(Froggo, LavaPopsItAndWaterDoesNot) {
    start_in_suit();
    auto& froggo = place("obj_froggo", {150, 90});
    auto& liquid = spawn<obj_lavatop>({150, 90});
    EXPECT_FALSE(wait_for_sprite(froggo, "spr_froggo_jump", 3));
    // The same liquid in the same place becomes lava, so only the flag can cause the pop.
    liquid.water = false;
    EXPECT_TRUE(wait_for_sprite(froggo, "spr_froggo_jump", 2));
}

TEST_F(Froggo, RoomMethodsSteerItsBubble) {
    const Placed up_left{"obj_froggo", {"froggo_up", "froggo_left"}};
    const Placed down{"obj_froggo", {"froggo_down"}};
    start_in_suit(
        {{{"........UUUU..DDDD", "...", "..@", "...", "####"}, {{'U', up_left}, {'D', down}}}});
    wait(30);
    ASSERT_EQ(count("obj_froggo"), 8);
    for (const auto& froggo : game().all<obj_enemy>()) {
        const Vec2 from = froggo.start_position();
        // At 16 a column, the U group starts at x 128 and the D group at x 224, so 200 parts them.
        const bool sent_up = from.x < 200;
        EXPECT_EQ(sign(froggo.y - from.y), sent_up ? -1 : 1);
        EXPECT_TRUE(!sent_up || froggo.x_scale < 0);
    }
}

}  // namespace
