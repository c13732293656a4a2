/*
 * Puts single props into the running game and judges them by what can be read from their
 * instances: animation frame, speed, position or count. Each test starts a player, adds its props,
 * lets frames pass and looks again.
 */
#include "player/services.h"
#include "support/play.h"
#include "world/props/winter_room.h"

namespace {

class Props : public Play {
protected:
    // The cast is unchecked, so the name has to be that of an ACTOR type.
    ACTOR& place(std::string_view name, Vec2 at) {
        return static_cast<ACTOR&>(driver.spawn(name, at));
    }

    // Runs the game three frames on as a side effect, so moving a call also shifts the waits
    // around it.
    bool turns(const ACTOR& fan) {
        const double before = fan.iindex;
        wait(3);
        return fan.iindex != before;
    }
};

TEST_F(Props, AFanCoastsAfterAHitAndRunsForGoodOnceTheLavaIsCooled) {
    start_in_suit();
    const ACTOR& fan = place("obj_ceilingfan", {152, 40});
    EXPECT_FALSE(turns(fan));
    game().create<obj_rocketboom>(fan.position());
    EXPECT_TRUE(turns(fan));
    wait(180);
    EXPECT_FALSE(turns(fan));

    progress().lava_cooled = true;
    EXPECT_TRUE(turns(place("obj_ceilingfan", {72, 40})));
}

TEST_F(Props, ABushRustlesOnlyWhileItIsRunThrough) {
    start_as_cat();
    const ACTOR& bush = place("obj_tree0", {40, 168});
    wait(60);
    EXPECT_LT(bush.frame_speed, 0.07);
    hold_for(keys::right, 20);
    EXPECT_GT(bush.frame_speed, 0.2);
    wait(80);
    EXPECT_LT(bush.frame_speed, 0.07);
}

TEST_F(Props, APresentBouncesToRestOnTheFloor) {
    start_as_cat();
    auto& present = spawn<obj_xmas_box>({152, 60});
    // y grows downwards, so a negative vspd is the rebound. Waiting for it first keeps a present
    // that lands dead from passing.
    ASSERT_TRUE(wait_until([&] { return present.vspd < 0; }));
    ASSERT_TRUE(wait_until([&] { return present.grounded; }));
    EXPECT_NEAR(present.y, 168, 1);
}

TEST_F(Props, AShotSmashesTheTradersWaresButNotHisStall) {
    start_in_suit();
    wait(30);
    place("obj_rebbaroom0", {80, 168});
    place("obj_rebbaroom1", {100, 168});
    press(shoot_key);
    wait(15);
    EXPECT_EQ(count("obj_rebbaroom0"), 1);
    EXPECT_EQ(count("obj_rebbaroom1"), 0);
}

}  // namespace
