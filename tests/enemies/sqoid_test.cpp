#include "enemies/enemy_play.h"

namespace {

using Sqoid = EnemyPlay;

TEST_F(Sqoid, HurtsAndDiesInEitherSize) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_sqoid", {200, 90})), 4);
    EXPECT_EQ(expect_hurts_and_dies(place("obj_bigsqoid", {200, 90})), 30);
}

TEST_F(Sqoid, BouncesRoundATightRoomWithoutWedging) {
    start_in_suit({{{"#.@.#######", "#...#.....#", "#...#..#..#", "#...#.....#", "###########"}}});
    auto& sqoid = place("obj_sqoid", {88, 152});
    EXPECT_FALSE(wait_until([&] { return sqoid.blocked(); }, 2000));
    const Vec2 from = sqoid.position();
    EXPECT_TRUE(wait_until([&] { return distance(from, sqoid.position()) > 10; }));
}

TEST_F(Sqoid, TheBigOneKeepsItsSizeInAMapAndSetsOffToTheRight) {
    start_in_suit({{{".........B", "..@", "...", "############"}, {{'B', {"obj_bigsqoid"}}}}});
    const ACTOR& big = *find("obj_bigsqoid");
    EXPECT_EQ(big.bounds().right - big.bounds().left + 1, 48);
    wait(120);
    EXPECT_GT(big.x, big.start_position().x + 10);
    EXPECT_EQ(big.y.get(), big.start_position().y);
}

}  // namespace
