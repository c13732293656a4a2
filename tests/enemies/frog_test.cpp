/*
 * Puts frogs into small rooms and measures their hops, timing, strokes, hurting and death.
 * next_hop waits for the airborne state to begin and then to end, so calls made one after another
 * measure successive hops. The tests start the room before they spawn a frog, because the game has
 * to be running first.
 */
#include "enemies/frog.h"

#include <algorithm>

#include "enemies/enemy_play.h"

namespace {

struct Frog : EnemyPlay {
    struct Hop {
        double height = 0;
        double length = 0;
    };

    Hop next_hop(obj_frog& frog) {
        EXPECT_TRUE(wait_until([&] { return frog.state == frog_state_midair; }));
        const Vec2 from = frog.position();
        Hop hop;
        EXPECT_TRUE(wait_until([&] {
            // y grows downward, so the height keeps the largest rise seen so far. The length is
            // overwritten at each check and ends as the distance at landing; it is negative for a
            // hop to the left.
            hop = {std::max(hop.height, from.y - frog.y), frog.x - from.x};
            return frog.state != frog_state_midair;
        }));
        return hop;
    }
};

TEST_F(Frog, HopsLowAndLongThenHighAndShortAndTurnsAtAWall) {
    start_in_suit();
    auto& frog = spawn<obj_frog>({120, 40});
    EXPECT_TRUE(frog.on_ground());

    const Hop low = next_hop(frog);
    const Hop high = next_hop(frog);
    EXPECT_NEAR(low.height, 38, 1);
    EXPECT_NEAR(low.length, 78, 3);
    EXPECT_NEAR(high.height, 60, 1);
    EXPECT_NEAR(high.length, 49, 2);

    // The first two hops carry the frog from x 120 to about 247 (120 + 78 + 49), and this third
    // one brings it to the wall.
    next_hop(frog);
    EXPECT_EQ(frog.x_scale.get(), -1);
}

TEST_F(Frog, FrogsMadeTogetherHopHalfASecondApart) {
    start_in_suit();
    const auto& first = spawn<obj_frog>({100, 168});
    const auto& second = spawn<obj_frog>({200, 168});
    const SpriteId crouch = game().sprites.named("spr_frog_start_hop");
    const auto frames_until_crouching = [&](const obj_frog& frog) {
        // Gives 100 if the crouch never shows. The second count begins where the first ended, so
        // its 30 is the gap between the two frogs: they crouch at ticks 16 and 46.
        int frames = 0;
        for (; frog.sprite.get() != crouch && frames < 100; ++frames) wait(1);
        return frames;
    };
    EXPECT_EQ(frames_until_crouching(first), 16);
    EXPECT_EQ(frames_until_crouching(second), 30);
}

TEST_F(Frog, HurtsAndDies) {
    start_in_suit();
    expect_hurts_and_dies(place("obj_frog", {200, 160}));
}

TEST_F(Frog, WithNoFloorKeepsItsPlace) {
    // The five floor tiles, 16 wide, end at x 80, far short of the frog.
    start_in_suit({{{"..@", "...", "#####"}}});
    EXPECT_EQ(spawn<obj_frog>({200, 40}).position(), (Vec2{200, 40}));
}

TEST_F(Frog, SwimsInStrokes) {
    start_in_suit({{{
        "#.@...............#",
        "#.................#",
        "####~~~~~~~~~~~~~~#",
        "####~~~~~~~~~~~~~~#",
        "####~~~~~~~~~~~~~~#",
        "###################",
    }}});
    auto& frog = spawn<obj_frog>({100, 140});
    wait(60);
    EXPECT_EQ(frog.x.get(), 100);
    wait(30);
    EXPECT_GT(frog.x.get(), 130);
    EXPECT_TRUE(frog.touches_water());
}

}  // namespace
