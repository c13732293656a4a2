/*
 * Follows a crawler round corners and compares the angles that it turns to, once round the outside
 * of a block and once round the inside of a closed room. At every turn it must be clear of walls
 * and still have a surface under its feet.
 */
#include "enemies/enemy_play.h"

namespace {

struct Crawler : EnemyPlay {
    /// The angles that it turns to, never once in a wall or off its floor.
    std::vector<double> next_turns(const ACTOR& crawler, int turns) {
        std::vector<double> angles;
        for (int turn = 0; turn < turns; ++turn) {
            const double angle = crawler.rotation;
            EXPECT_TRUE(wait_until([&] { return crawler.rotation != angle; }));
            // Down is relative to the body: at rotation 0 it is the floor, at 180 the ceiling.
            const Vec2 down = along(crawler.rotation - 90);
            EXPECT_FALSE(crawler.blocked());
            EXPECT_TRUE(crawler.blocked(down.x, down.y));
            angles.push_back(crawler.rotation);
        }
        return angles;
    }
};

TEST_F(Crawler, HurtsAndDies) {
    start_in_suit();
    EXPECT_EQ(expect_hurts_and_dies(place("obj_crawler", {200, 160})), 2);
}

TEST_F(Crawler, DropsOntoABlockAndCirclesItClockwise) {
    start_in_suit({{{"..@", "........#", "...", "####"}}});
    auto& crawler = place("obj_crawler", {133, 60});
    EXPECT_EQ(crawler.position(), (Vec2{136, 136}));
    // Right side, underside, left side and top, then the right side again, which shows that the
    // round closes.
    EXPECT_EQ(next_turns(crawler, 5), (std::vector<double>{270, 180, 90, 0, 270}));
}

TEST_F(Crawler, FollowsTheInsideOfARoomFromItsCeiling) {
    const Placed hanging{"obj_crawler", {}, 1, 1, 180};
    start_in_suit({{{"..@.#####", "....#...#", "....#.C.#", "#########"}, {{'C', hanging}}}});
    // It starts on the ceiling at 180, goes down the left wall, over the floor and up the right
    // wall, and is back at 180 on the fourth turn.
    EXPECT_EQ(next_turns(*find("obj_crawler"), 4), (std::vector<double>{270, 0, 90, 180}));
}

TEST_F(Crawler, WithNoFloorKeepsItsPlace) {
    start_in_suit({{{"..@", "...", "#####"}}});
    EXPECT_EQ(place("obj_crawler", {200, 40}).position(), (Vec2{200, 40}));
}

}  // namespace
