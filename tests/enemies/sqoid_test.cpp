/*
 * Checks both sizes of sqoid: the shots they take, their bouncing, and the big one's bounds and
 * drawn size. The drawing test renders into an image of its own and measures the columns that hold
 * any ink.
 */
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
    // Never being inside a wall is not enough, since a stuck sqoid could pass that too; it must
    // also still get more than 10 away.
    const Vec2 from = sqoid.position();
    EXPECT_TRUE(wait_until([&] { return distance(from, sqoid.position()) > 10; }));
}

TEST_F(Sqoid, TheBigOneKeepsItsSizeInAMapAndSetsOffToTheRight) {
    start_in_suit({{{".........B", "..@", "...", "############"}, {{'B', {"obj_bigsqoid"}}}}});
    const ACTOR& big = *find("obj_bigsqoid");
    // The bounds include both edges, hence the 1.
    EXPECT_EQ(big.bounds().right - big.bounds().left + 1, 48);
    wait(120);
    EXPECT_GT(big.x, big.start_position().x + 10);
    EXPECT_EQ(big.y.get(), big.start_position().y);
}

TEST_F(Sqoid, TheBigOneIsDrawnAtItsSizeNotBlownUpAgain) {
    start_in_suit();
    auto& big = place("obj_bigsqoid", {100, 100});
    Image image({200, 200});
    {
        // The braces end the target's life before the pixels are read.
        const auto target = game().graphics.draw_to(image);
        big.draw();
    }
    // With nothing drawn these starting values give a width of -200, which fails the first check
    // below.
    int left = image.size().width, right = -1;
    for (int y = 0; y < image.size().height; ++y) {
        for (int x = 0; x < image.size().width; ++x) {
            if (image.at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_GT(right - left + 1, 40);  // not the small one
    EXPECT_LE(right - left + 1, 72);
}

}  // namespace
