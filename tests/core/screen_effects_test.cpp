/*
 * Starts each test in play as a cat, sets off a shake, flash or fade, and counts the frames until
 * it has run out, been dismissed or changed the scene.
 */
#include "core/screen_effects.h"

#include "core/fades.h"
#include "core/game_manager.h"
#include "core/scenes.h"
#include "sounds/core.h"
#include "support/play.h"

namespace {

class ScreenEffects : public Play {
protected:
    void SetUp() override { start_as_cat(); }
};

// The shake of 5 has 4 frames left after one. When it ends, ten frames have passed in all, so the
// older one shows its remaining 20 - 10 = 10.
TEST_F(ScreenEffects, TheNewestShakeWinsWhileItLasts) {
    shake_screen(game(), 20);
    wait(5);
    shake_screen(game(), 5);
    wait(1);
    EXPECT_EQ(game().run.shake, 4);
    wait(4);
    EXPECT_EQ(game().run.shake, 10);
    wait(10);
    EXPECT_EQ(game().run.shake, 0);
    EXPECT_EQ(count("obj_shake"), 0);
}

TEST_F(ScreenEffects, AFlashLightsTheFramesThatItsSpeedGives) {
    const auto frames_of = [&](double speed, int repeats) {
        std::string frames;
        scr_flash(game(), speed, repeats);
        // The cap of 20 stops a flash that never ends from hanging the test. The last character
        // belongs to the frame in which the flash goes away.
        while (count("obj_flash") > 0 && frames.size() < 20) {
            wait(1);
            frames += the<GAME_MANAGER>().surf->at(150, 60) == colors::white ? '*' : '.';
        }
        return frames;
    };
    EXPECT_EQ(frames_of(2, 2), "**.");
    EXPECT_EQ(frames_of(0.5, 3), ".*.*.*..");
    EXPECT_EQ(frames_of(0.3, 1), "*..**...");
}

TEST_F(ScreenEffects, TheShutterHoldsUntilItIsDismissed) {
    using enum obj_rebbafade::State;
    auto& shutter = game().create<obj_rebbafade>();
    const int frames = shutter.frame_count();
    // Twenty frames past the end of its animation, to show that it waits.
    wait(frames + 20);
    EXPECT_EQ(shutter.state, covering);
    EXPECT_TRUE(game().audio.playing(snd_rebbamod));

    shutter.state = dismissed;
    wait(frames);
    EXPECT_EQ(count("obj_rebbafade"), 1);
    wait(1);
    EXPECT_EQ(count("obj_rebbafade"), 0);
}

TEST_F(ScreenEffects, AFadeToASceneThatIsNotThereLeadsToTheTitle) {
    auto& fade = game().create<obj_game_restart_fade>();
    // Skips the fade itself and goes straight to the change.
    fade.state = obj_game_restart_fade::State::change_scene;
    fade.room_target = "r_nowhere";
    EXPECT_TRUE(wait_until([&] { return game().in_scene(r_title); }, 70));
    EXPECT_EQ(count("GAME_MANAGER"), 0);
}

}  // namespace
