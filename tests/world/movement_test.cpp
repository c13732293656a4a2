#include "world/movement.h"

#include "support/play.h"
#include "world/props/winter_room.h"

namespace {

using Falling = Play;

TEST_F(Falling, ABodyFallsOntoTheFloorAndRisesOutOfAWallWithinReach) {
    start_in_suit();
    // The test room's floor has its top at y 176.
    auto& body = spawn<obj_xmas_box>({100, 100});
    double vspd = 0;
    int ticks = 0;
    for (; ticks < 200 && !fall(body, vspd, 0.25); ++ticks) move_or_stop_y(body, vspd);
    EXPECT_LT(ticks, 200);
    EXPECT_EQ(vspd, 0);
    EXPECT_TRUE(body.on_ground());

    body.y += 6;  // Into the floor.
    ASSERT_TRUE(body.blocked());
    rise_out_of_wall(body, 4);  // Too deep for this reach: it stays.
    EXPECT_TRUE(body.blocked());
    rise_out_of_wall(body, 8);
    EXPECT_FALSE(body.blocked());
    EXPECT_TRUE(body.on_ground());
}

}  // namespace
