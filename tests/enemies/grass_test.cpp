/*
 * Checks the grass's three shots, its delayed death and its place in a tube.
 */
#include "enemies/enemy_play.h"

namespace {

using Grass = EnemyPlay;

TEST_F(Grass, HurtsAndTakesThreeShots) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_grass0", {200, 152})), 3);
}

TEST_F(Grass, ALethalHitTellsOnlyWhenTheWhipEnds) {
    start_in_suit();
    enemy_take_damage(place("obj_grass0", {200, 152}), 5, 1, 0);
    // Even a lethal hit leaves it standing for 15 ticks; it goes on the 16th.
    wait(15);
    EXPECT_EQ(count("obj_grass0"), 1);
    wait(1);
    EXPECT_EQ(count("obj_grass0"), 0);
}

TEST_F(Grass, StandsInTheMiddleOfATube) {
    start_in_suit();
    driver.spawn("obj_lab_tube", {200, 120});
    // Placed at x 216, it is moved to x 208.
    EXPECT_EQ(place("obj_grass0", {216, 136}).position(), (Vec2{208, 133}));
}

}  // namespace
