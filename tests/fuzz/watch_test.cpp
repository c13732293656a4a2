#include <gtest/gtest.h>

#include "fuzz/random_play/watch.h"
#include "player/parked_suit.h"
#include "player/turret.h"
#include "support/play.h"
#include "world/wall.h"

namespace {

class Watching : public Play {
protected:
    /// Until the cat has climbed into the turret at `mount` and the keys steer it again.
    void seat_cat(Vec2 mount) {
        spawn<obj_vacant_turret>(mount);
        ASSERT_TRUE(wait_until(
            [&] { return controlled_player(game()) && player().move_state == state_turret_idle; }));
    }

    /// Looks on every frame for longer than a mishap may last.
    void watch_for_a_while() {
        for (int frame = 0; frame < 6 * full_speed; ++frame) {
            watch.look(game());
            wait(1);
        }
    }

    Watch watch;
};

// A suit set down beside a turret reaches into it with the ledge on its arm: the cat leaves the
// suit straight into the turret. The turret is not in a wall of the room for that.
TEST_F(Watching, LetsATurretMeetAParkedSuitsLedge) {
    start_in_suit();
    ASSERT_TRUE(wait_until([&] { return player().grounded; }));
    wait(2);
    press(eject_key);
    seat_cat({56, 168});
    const Ref<obj_wall> ledge = the<obj_vacant_suit>().gunplat;
    ASSERT_TRUE(ledge && ledge->overlaps(player()));

    EXPECT_NO_THROW(watch_for_a_while());
    press(eject_key);
    EXPECT_NO_THROW(watch_for_a_while());
}

TEST_F(Watching, FaultsATurretSunkIntoTheFloorAtOnce) {
    start_as_cat();
    hold(keys::right);
    seat_cat({88, 171});
    EXPECT_THROW(watch.look(game()), std::runtime_error);
}

}  // namespace
