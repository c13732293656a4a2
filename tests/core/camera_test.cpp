/*
 * Runs the game frame by frame and checks where the view ends up after the player or the manager's
 * state has changed. The fixture moves the player by hand, lets frames pass and reads the view's
 * left edge, and the camera keeps its place between such steps, so later expectations build on
 * earlier ones. Tests that go beyond the first screen widen the camera's limits first.
 */
#include "core/camera.h"

#include "core/game_manager.h"
#include "core/screen_effects.h"
#include "support/play.h"

namespace {

/// The world stands still, so that a test puts the player where it likes.
class Camera : public Play {
protected:
    void SetUp() override {
        start_as_cat();
        the<GAME_MANAGER>().state = scr_none;
        player().hspd = player().vspd = 0;
    }

    obj_camera& camera() { return the<obj_camera>(); }

    double x_after(int frames, double player_x, int facing) {
        player().x = player_x;
        player().x_scale = facing;
        wait(frames);
        return game().view().x;
    }
};

TEST_F(Camera, FollowsOnwardAtOnceAndBackOnlyPastTheDeadZone) {
    camera().xmax += screen_width;
    EXPECT_EQ(x_after(10, 150, 1), -2);
    EXPECT_EQ(x_after(3, 254, 1), 6);
    // At rest the view starts 154 left of the player, so 254 gives 100. From 194 the aim would be
    // 40, which is 60 back, and the view stays; from 190 it is 36, which is 64 back, and the view
    // follows.
    EXPECT_EQ(x_after(40, 254, 1), 100);
    EXPECT_EQ(x_after(40, 194, -1), 100);
    EXPECT_EQ(x_after(40, 190, -1), 36);
    EXPECT_EQ(x_after(200, 600, 1), camera().xmax);
}

TEST_F(Camera, KeepsUpWithAFastFall) {
    camera().ymax += screen_height;
    player().y = 250;
    player().vspd = 6;
    wait(4);
    EXPECT_EQ(camera().position(), (Vec2{-2, 16}));
}

TEST_F(Camera, GlidesOntoThePlayersScreenWithoutShaking) {
    camera().xmax += screen_width;
    camera().x = 207;
    player().x = 400;
    shake_screen(game(), 40);
    game_changestate_reposition_camera(game());
    wait(10);
    // The view has arrived at exactly 302 although a shake was asked for, while the state is still
    // held; it is given up within the next two frames.
    EXPECT_EQ(game().view().x, 302);
    EXPECT_EQ(the<GAME_MANAGER>().state, gamestate_reposition_camera);
    wait(2);
    EXPECT_EQ(the<GAME_MANAGER>().state, scr_none);
}

TEST_F(Camera, AShakeJittersAndRumblesUntilTheCameraGoes) {
    shake_screen(game(), 40);
    double widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        wait(1);
        // A single frame's offset may happen to be small, so the largest one over 20 frames is
        // measured.
        widest = std::max(widest, std::abs(game().view().x - obj_camera::home));
    }
    EXPECT_NEAR(widest, 2.5, 0.5);
    EXPECT_EQ(game().input.pad.rumble, 1);
    camera().remove();
    EXPECT_EQ(game().input.pad.rumble, 0);
}

TEST_F(Camera, DoesNotRumbleAgainstThePlayersWish) {
    game().prefs.rumble = false;
    shake_screen(game(), 40);
    wait(5);
    EXPECT_EQ(game().input.pad.rumble, 0);
}

}  // namespace
