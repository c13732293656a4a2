/*
 * Plays the pause menu through strings of button presses, then checks what the menu, the game
 * managers, the preferences and the stored files hold. The PauseRoad tests run with the keyboard
 * and again with a gamepad, while the Pause tests use the keyboard. A string often carries on from
 * where the one before left the page and cursor, so moving a menu row or page changes what the
 * later presses mean.
 */
#include "core/game_manager.h"
#include "core/music.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/services.h"
#include "hud/services.h"
#include "hud/ui_manager.h"
#include "menus.h"
#include "sounds/frontend.h"

namespace {

using PauseRoad = MenusByDevice;
INSTANTIATE_TEST_SUITE_P(By, PauseRoad, both_devices, device_name);

TEST_P(PauseRoad, APaletteShowsWhileItIsChosenAndBackResumesPlay) {
    start_in_suit({walled_room()}, [](Progress& saved) { saved.palette_unlocked[9] = true; });
    // Kept from before the pause, so that the HUD is compared with the state it really had.
    const Routine hud = the<UI_MANAGER>().state;
    tap("S");
    EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 0);
    push('>', 30);
    EXPECT_TRUE(the<PAUSE_MENU>().current_state == pause_state_status);

    tap(">vvvvA<");
    EXPECT_EQ(the<GAME_MANAGER>().palette_index, 9);
    tap("AvvA");
    EXPECT_FALSE(pause_menu_is_open(game()));
    EXPECT_EQ(progress().palette_default, 9);
    EXPECT_TRUE(the<GAME_MANAGER>().state == gamestate_play);
    EXPECT_TRUE(the<UI_MANAGER>().state == hud);
    EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
    EXPECT_FALSE(game().audio.playing(UIpausehum));
}

TEST_P(PauseRoad, QuittingAsksFirstAndLeadsToATitleThatWorks) {
    start_in_suit();
    tap("S<vvvvvA>");
    EXPECT_TRUE(the<PAUSE_MENU>().current_state == pause_state_confirm);
    // The first A takes the answer under the cursor, which goes back to the options. Quitting
    // takes a second round, with v to reach the other answer.
    tap("A><");
    EXPECT_TRUE(the<PAUSE_MENU>().current_state == pause_state_options);
    tap("AvA");
    ASSERT_TRUE(game().in_scene(r_title));

    wait(2);
    tap("AAA");
    ASSERT_TRUE(reaches(r_play, 70));
    wait(60);
    const double start = player().x;
    push('>', 20);
    EXPECT_GT(player().x, start);
}

using Pause = Menus;

TEST_F(Pause, AVolumeIsStoredOnlyWhenItsSliderIsConfirmed) {
    start_in_suit();
    const auto stored = [&] { return game().files.read("userprefs.json").bytes; };
    const std::string before = stored();
    // The slider is taken and moved one step, then start closes the menu without a confirming A.
    // The new gain is heard in the running game but not written.
    tap("S<vA<S");
    EXPECT_NEAR(game().prefs.AUDIO_MASTER_GAIN, 0.99, 1e-9);
    EXPECT_EQ(stored(), before);
    // The preference still holds 0.99, so taking the slider and confirming it unmoved is enough to
    // change the file.
    tap("S<vAA");
    EXPECT_NE(stored(), before);
}

TEST_F(Pause, TheMapMarksThePlayersScreenOfAJoinedArea) {
    const std::vector<std::string_view> floor{"..@", "###################"};
    // The first room's open left side meets the open right side of room 7, 8. The start is near
    // the left edge, so walking left for 60 frames crosses into that second screen.
    start_as_cat({{.plan = floor, .record = {{"leftopen", "1"}}},
                  {.plan = floor, .id = {7, 8}, .record = {{"rightopen", "1"}}}});
    push('<', 60);
    tap("S");
    EXPECT_EQ(the<PAUSE_MENU>().marker, (RoomId{7, 8}));
}

TEST_F(Pause, AnEjectInTheFrameThatOpensItStillClearsTheHud) {
    start_in_suit();
    // Called directly, so that the eject below falls in the same frame, before the HUD has had a
    // step in which to react.
    game_changestate_pause(the<GAME_MANAGER>());
    UI_exitmech(game());
    wait(1);
    EXPECT_TRUE(the<UI_MANAGER>().state == uistate_paused);
    tap("S");
    EXPECT_TRUE(the<UI_MANAGER>().state == uistate_none);
}

TEST_F(Pause, AfterTheEndOnlyTheOptionsAreLeft) {
    start_in_suit();
    progress().endgame = true;
    // The > would turn to another page if one were left.
    tap("S>");
    EXPECT_TRUE(the<PAUSE_MENU>().current_state == pause_state_options);
}

TEST_F(Pause, TestPlayAddsTheDebugPage) {
    start_in_suit();
    game().run.editor = the<GAME_MANAGER>().debug_commands = true;
    tap("S<AvvvvvvA");
    EXPECT_EQ(progress().max_hp, starting_hp + 1);
    tap("<vvvvA<");
    EXPECT_EQ(the<GAME_MANAGER>().palette_index, free_palettes);
}

}  // namespace
