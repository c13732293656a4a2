/*
 * Plays short scenes and checks what the manager lets run in each of its states: pause, hit stop,
 * boss bar, blackout, the return to the title and the debug keys. Tests steer it by key presses or
 * by setting its fields, let frames pass, then read its state, the run's state or pixels of the
 * finished picture. Whether the world runs is judged by a player hung in mid-air.
 */
#include "core/game_manager.h"

#include "core/life_bar.h"
#include "core/quest.h"
#include "core/saving/data_manager.h"
#include "core/scenes.h"
#include "enemies/services.h"
#include "frontend/services.h"
#include "support/play.h"
#include "world/services.h"

namespace {

class GameManager : public Play {
protected:
    GAME_MANAGER& manager() { return the<GAME_MANAGER>(); }
    bool paused() { return manager().state == gamestate_pause; }

    /// Puts the player in mid-air and tells whether it has moved after some frames.
    bool world_moves_within(int frames) {
        // With a speed of 1 from y 40, a single step of the player changes its height, so exactly
        // 40 afterwards means that it took none.
        player().y = 40;
        player().vspd = 1;
        wait(frames);
        return player().y != 40;
    }
};

TEST_F(GameManager, APauseStopsTheWorldButNotTheClock) {
    start_as_cat();
    press(keys::enter);
    const int playtime = progress().playtime;
    // Twice full_speed frames make two seconds, which is what the play time below must have
    // gained.
    EXPECT_FALSE(world_moves_within(2 * full_speed));
    EXPECT_EQ(progress().playtime, playtime + 2);

    press(keys::escape);
    EXPECT_FALSE(pause_menu_is_open(game()));
    EXPECT_TRUE(world_moves_within(1));
}

TEST_F(GameManager, ALostGamepadPausesExceptDuringDialogue) {
    start_as_cat();
    const auto plug_and_pull = [&] {
        // The pause answers to the change from connected to not connected, so the pad has to be
        // there for a frame before it is pulled.
        for (const bool connected : {true, false}) {
            game().input.pad.connected = connected;
            wait(1);
        }
    };
    qu_set_dialogmode(game());
    plug_and_pull();
    // Leaving the dialogue must not bring up a pause for the loss that happened during it, hence
    // the two further frames before the check.
    qu_reset(game());
    wait(2);
    EXPECT_FALSE(paused());

    plug_and_pull();
    EXPECT_TRUE(paused());
}

TEST_F(GameManager, AStateSetAsThePauseOpensWaitsForIt) {
    start_as_cat();
    hold_for(keys::enter, 1);
    // One frame after the key goes down the pause is still opening. The state set now must neither
    // replace the pause nor get lost: it comes back when the second press closes the pause, and
    // gives way to play a frame later.
    manager().state = gamestate_doorsopen;
    wait(5);
    EXPECT_TRUE(paused());

    hold_for(keys::enter, 1);
    EXPECT_EQ(manager().state, gamestate_doorsopen);
    wait(1);
    EXPECT_EQ(manager().state, gamestate_play);
}

TEST_F(GameManager, AHitStopFreezesActorsWhileTheLauncherCools) {
    start_in_suit();
    RunState& run = game().run;
    run.rocket_heat = 1;
    run.rocket_is_ready = false;
    run.rocket_cooldown_wait = 60;
    manager().pause_frames = 110;

    // The launcher has to cool during these 110 frames. Had it stood still with the actors, the
    // wait of 60 could not have run out in the single frame that follows.
    EXPECT_FALSE(world_moves_within(110));
    EXPECT_FALSE(run.rocket_is_ready);
    EXPECT_TRUE(world_moves_within(1));
    EXPECT_TRUE(run.rocket_is_ready);
}

TEST_F(GameManager, TheBossBarHasATickForEachSixtyEighth) {
    start_in_suit();
    // Not an enemy: an arena fills the bar before its boss is there.
    auto& boss = spawn<par_hitpoints>({250, 60});
    show_boss_bar(boss);
    const auto ticks_at = [&](double hp) {
        boss.hp_max = 100;
        boss.hp = hp;
        wait(1);
        int ticks = 0;
        // Ticks are 2 pixels apart from x 150 up to 286, and 136 / 2 gives the 68 of a full bar.
        // At 0.5 of 100 hit points the share is 0.34 of a tick and one is still shown, so the bar
        // is empty at zero but not just above it.
        for (int x = 150; x < 286; x += 2) {
            if (game().display.canvas.at(x, 8) == colors::white) ++ticks;
        }
        return ticks;
    };
    EXPECT_EQ(ticks_at(100), 68);
    EXPECT_EQ(ticks_at(50), 34);
    EXPECT_EQ(ticks_at(0.5), 1);
    EXPECT_EQ(ticks_at(0), 0);

    // Any removal takes the bar off its target, a quiet one too.
    boss.remove_quietly();
    EXPECT_FALSE(game().run.boss_hud_active || game().run.boss_hud_target);
    // One more frame is drawn to show that the bar copes with having no target.
    wait(1);
}

TEST_F(GameManager, TheBossBarStaysWithItsTargetWhenAnotherGoes) {
    start_in_suit();
    auto& first = spawn<obj_enemy>({250, 60});
    auto& second = spawn<obj_enemy>({200, 60});
    show_boss_bar(first);
    show_boss_bar(second);
    first.remove();
    EXPECT_EQ(game().run.boss_hud_target.get(), &second);
    second.remove();
    EXPECT_FALSE(game().run.boss_hud_active);
}

TEST_F(GameManager, PlayIsBlackUntilItIsShown) {
    start_as_cat();
    const Image& layer = game().display.interface_layer;
    const auto all_black = [&] {
        // Every fourth pixel in both directions is enough to tell a black layer from a drawn one.
        for (int y = 0; y < layer.height(); y += 4) {
            for (int x = 0; x < layer.width(); x += 4) {
                if (layer.at(x, y) != colors::black) return false;
            }
        }
        return true;
    };
    // Without this check the one at the end would also pass if the layer had been black all along.
    ASSERT_FALSE(all_black());
    manager().t_visible = false;
    wait(1);
    EXPECT_TRUE(all_black());
}

TEST_F(GameManager, ScenesWithoutOneShowTheFirstPaletteToo) {
    start_as_cat();
    const Color ink = game().display.interface_layer.at(0, 0);
    ASSERT_NE(ink, colors::black);
    process_gamemanager_goto_title(game());
    wait(1);
    if (count("obj_palette_screen") == 0) driver.spawn("obj_palette_screen", {});
    // Everything else is hidden, so that the corner pixel read below can come from the palette
    // screen alone.
    for (Instance& instance : game().all<Instance>()) {
        instance.visible = instance.type().name == "obj_palette_screen";
    }
    wait(1);
    EXPECT_EQ(game().display.interface_layer.at(0, 0), ink);
}

TEST_F(GameManager, EndingPlayLeavesOnlyTheDataManager) {
    start_in_suit();
    game().run.boss_hud_active = true;
    process_gamemanager_goto_title(game());
    // The instances are gone as soon as the call returns, but the title scene is entered with the
    // next frame, so the two are checked on either side of the wait.
    EXPECT_EQ(game().count<Instance>(), 1);
    EXPECT_TRUE(game().exists<DATA_MANAGER>());
    wait(1);
    EXPECT_TRUE(game().in_scene(r_title));
    EXPECT_FALSE(game().run.boss_hud_active);
}

TEST_F(GameManager, ASecondOneGoesWithoutEndingPlay) {
    start_as_cat();
    game().create<GAME_MANAGER>();
    EXPECT_TRUE(world_moves_within(2));
    EXPECT_EQ(count("GAME_MANAGER"), 1);
    EXPECT_EQ(count("MUSIC_MANAGER"), 1);
}

TEST_F(GameManager, DebugKeysCycleOnlyInATestPlay) {
    start_in_suit();
    press('3');
    EXPECT_EQ(progress().abilities, 0);

    manager().debug_commands = true;
    // Each pair gives a key and the number of presses that brings the progress back to where it
    // began.
    const std::vector<std::pair<Key, int>> cycles{
        {'1', 16},
        {'3', 3},
        {'4', 2},
        {'5', 3},
        {'6', 2},
        {'7', 2},
        {keys::function(4), 3},
        {keys::function(5), 4},
        {keys::function(6), 4},
        {keys::function(7), 4},
    };
    for (const auto& [key, length] : cycles) {
        Progress before = progress();
        for (int presses = 1; presses <= length; ++presses) {
            press(key);
            // Play time runs on while keys are pressed, so it is carried over before comparing.
            // Equality is expected on the last press and on no earlier one, which catches a cycle
            // that is too short as well as one too long.
            before.playtime = progress().playtime;
            EXPECT_EQ(progress() == before, presses == length) << key << ", press " << presses;
        }
    }

    // The palette index lives in the manager and not in the progress, so the loop above cannot see
    // it.
    for (const Key key : {Key{'9'}, Key{'0'}, Key{'0'}}) press(key);
    EXPECT_EQ(manager().palette_index, 2);
    press('0');
    EXPECT_EQ(manager().palette_index, 0);
}

TEST_F(GameManager, TheDebugChordEndsATestPlayAfterThreeSeconds) {
    start_as_cat();
    game().run.editor = manager().debug_commands = true;
    game().input.pad.buttons.set(platform::PadButton::y, true);
    game().input.pad.buttons.set(platform::PadButton::select, true);
    // Three seconds are 180 frames; the chord must still be without effect after them and end the
    // play on the next.
    wait(180);
    EXPECT_TRUE(game().in_scene(r_play));
    wait(1);
    EXPECT_FALSE(game().in_scene(r_play));
}

}  // namespace
