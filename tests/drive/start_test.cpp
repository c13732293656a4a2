#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/play.h"

namespace {

class Start : public Play {};

// The floor of the walled room lies at y 176: the cat stands about six pixels lower than the suit,
// so a spot written for the cat sinks the suit into the floor, where no key moves it.
TEST_F(Start, LiftsASuitPutIntoTheFloorOutOfItSoThatItWalks) {
    constexpr double where_the_cat_stands = 171;
    write_maps(driver.host().files, {walled_room()});
    driver.run_line(fmt::format("start map0 {} 40 {} hassuit=yes vehicle=1",
                                default_start_room.text(), where_the_cat_stands));
    ASSERT_EQ(player().vehicle, vehicle_kind::suit);
    EXPECT_FALSE(player().blocked());
    EXPECT_LT(progress().spawn_y, where_the_cat_stands);

    const double start_x = player().x;
    hold_for(keys::right, 60);
    EXPECT_GT(player().x, start_x + 32);
}

}  // namespace
