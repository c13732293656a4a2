/*
 * Checks two story actors by letting frames pass and reading their position and animation. The
 * hound must run on, stand still, then fall once the player walks right.
 */
#include "quests/story_actors.h"

#include <numbers>

#include "sprites/story.h"
#include "support/play.h"
#include "world/platforms/bridge.h"

namespace {

using Hound = Play;

TEST_F(Hound, RunsAheadWaitsAndDropsThroughABridgeWhenTheCatComes) {
    start_as_cat({{{"#@.H..............#", "#############bbb###", "#############...###"},
                   {{'H', {"obj_barkley_ai"}}, {'b', {"obj_bridgenode"}}}}});
    auto& hound = the<obj_barkley_ai>();
    wait(150);
    EXPECT_EQ(hound.hspd, 0);
    // The hound starts two cells, or 32, ahead, so a gap over 100 shows that it ran.
    EXPECT_GT(hound.x - player().x, 100);
    EXPECT_EQ(hound.x_scale.get(), -1);

    hold(keys::right);
    EXPECT_TRUE(wait_until([&] { return hound.y > screen_height; }, 200));
}

using Mouse = Play;

TEST_F(Mouse, FloatingBobsAboutItsRestHeightAndAnimatesAtTwiceItsSpeed) {
    start_as_cat();
    auto& mouse = spawn<obj_mouse>({150, 80});
    mouse.sprite = spr_mouse_float;
    mouse.frame_speed = 0.025;
    mouse.state = mouse_state_tubefloat;

    // The angle grows by pi / 60 a frame. After 30 frames the sine is at its peak, 3 below the
    // rest height of 80, and the image index is 30 * 0.025 * 2 = 1.5.
    const int quarter_cycle = 30;
    wait(quarter_cycle);
    EXPECT_NEAR(mouse.angle, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(mouse.y, 83, 1e-9);
    EXPECT_NEAR(mouse.iindex, 1.5, 1e-9);

    // A scene moves a floating mouse by its rest height.
    mouse.float_y = 60;
    wait(3 * quarter_cycle);
    EXPECT_NEAR(mouse.y, 60, 1e-9);
    EXPECT_NEAR(mouse.iindex, 2, 1e-9) << "six frames on, wrapped into four";
    EXPECT_EQ(mouse.x.get(), 150);
}

}  // namespace
