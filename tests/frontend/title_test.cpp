/*
 * Follows the way from the logos through the title, its options and its save slots into play,
 * mostly by button presses, and checks the result in the managers, preferences and save files. The
 * TitleRoad tests run on both devices; the Title tests start with the keyboard. Those that need an
 * existing game first play one into slot 0 and return to the title. Settings that must last are
 * checked after a restart on the same save area.
 */
#include "core/music.h"
#include "core/quest.h"
#include "core/saves.h"
#include "frontend/title/menu_cat.h"
#include "frontend/title/slot_card.h"
#include "frontend/title/title_options.h"
#include "hud/services.h"
#include "menus.h"
#include "sprites/frontend/attract.h"
#include "sprites/world/pickups.h"
#include "world/wall.h"

namespace {

using TitleRoad = MenusByDevice;
INSTANTIATE_TEST_SUITE_P(By, TitleRoad, both_devices, device_name);

TEST_P(TitleRoad, LeadsThroughLogosAndIntroIntoANewGame) {
    ASSERT_TRUE(reaches(r_logo_orbelin));
    // The logo lasts 240 frames from here: after 239 it is still in place, and one more brings on
    // the next.
    wait(239);
    EXPECT_TRUE(game().in_scene(r_logo_orbelin));
    wait(1);
    EXPECT_EQ(count("obj_tavelhaus"), 1);
    open_title();

    // The > moves to the second slot, which is why the new game is looked for in save1.ini.
    tap("A>AA");
    ASSERT_TRUE(reaches(r_cutscene, 60));
    tap("S");
    ASSERT_TRUE(game().in_scene(r_play));
    wait(30);
    EXPECT_EQ(running_quest(game()), "qu_000");
    EXPECT_FALSE(progress().hassuit);
    EXPECT_GT(the<MUSIC_MANAGER>().music_gain_multiplier, 0);
    EXPECT_TRUE(game().files.exists("default/save1.ini"));
}

TEST_P(TitleRoad, OptionsApplyAtOnceAndSurviveARestart) {
    open_title();
    tap("vA");
    // Kept so that the change of language can be seen in the menu's own text as well as in the
    // preference.
    const std::string english = the<TITLE_OPTIONS>().menu.rows[0].label;
    tap("A");
    EXPECT_TRUE(game().display.fullscreen);

    tap("vvA");
    // The slider falls by 0.01 a frame, so 30 frames take it from 1 to 0.7.
    push('<', 30);
    EXPECT_NEAR(game().prefs.MUSIC_MASTER_GAIN, 0.7, 1e-9);
    tap("vAvA");  // The cursor cannot leave a slider that is being moved.
    // At 0.01 a frame, 120 frames would go past the end; the gain must stop at exactly 0.
    push('<', 120);
    EXPECT_EQ(game().prefs.SOUND_MASTER_GAIN, 0);

    // The < only points at another language. The preference stays as it was until the next A
    // confirms it.
    tap("AvA<");
    EXPECT_EQ(game().prefs.language, Language::english);
    tap("A");
    EXPECT_EQ(game().prefs.language, Language::traditional_chinese);
    EXPECT_NE(the<TITLE_OPTIONS>().menu.rows[0].label, english);
    tap("vA");
    EXPECT_FALSE(game().prefs.rumble);

    const Preferences chosen = game().prefs;
    restart_to_title();
    EXPECT_NEAR(game().prefs.MUSIC_MASTER_GAIN, 0.7, 1e-6);
    // The gain may come back from the file slightly rounded, so it is compared by itself with a
    // tolerance. Putting the exact value back lets one comparison cover the whole of the remaining
    // preferences.
    game().prefs.MUSIC_MASTER_GAIN = chosen.MUSIC_MASTER_GAIN;
    EXPECT_EQ(game().prefs, chosen);
}

TEST_P(TitleRoad, BackAndExitLeadOut) {
    open_title();
    // Three presses from slot 0 would give 3, but the cursor stops at the last slot, 2.
    tap("A>>>");
    EXPECT_EQ(title().cursor_index, 2);
    tap("<<<<A");
    EXPECT_EQ(title().state, title_menu_state::main_menu);
    // Seven presses down reach the row that leads back. The eighth shows that the cursor stays
    // there and does not wrap, since A would otherwise act on the first row and leave the options
    // open.
    tap("vAvvvvvvvvA");
    EXPECT_EQ(count("TITLE_OPTIONS"), 0);
    tap("vA");
    EXPECT_FALSE(driver.running());
}

struct Title : Menus {
    /// Leaves a game in the first slot.
    void save_and_return(const Adjust& adjust = {}) {
        start_in_suit({walled_room()}, adjust);
        return_to_title(game());
        open_title();
    }

    // A slot that has not been read holds no value, and value() then throws, which fails the test.
    Slot::Status status(int slot) { return title().slots[slot].value().status; }
};

TEST_F(Title, ACardSumsUpItsGameAndContinuesIt) {
    save_and_return([](Progress& saved) {
        saved.max_hp = 8;
        saved.abilities = ability::dash;
        saved.items_collected = item_count - 1;
        saved.palette_unlocked[5] = true;
    });
    const save_slot_summary card = summarize_slot(game(), 0, title().slots[0]);
    EXPECT_TRUE(card.text.ends_with(" 1: 96.9%")) << card.text;
    EXPECT_EQ(card.hp, 2);
    EXPECT_EQ(card.carts, 1);
    ASSERT_EQ(card.badges.size(), 1);
    EXPECT_EQ(card.badges[0].icon, spr_dash_orb);

    // Clearing the progress in memory means that the 8 hit points seen later can only have come
    // from the save.
    progress() = {};
    tap("AAA");
    ASSERT_TRUE(reaches(r_play, 70));
    EXPECT_EQ(progress().max_hp, 8);
    EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
}

TEST_F(Title, DeletingAsksFirst) {
    save_and_return();
    // The last A takes the answer under the cursor, which keeps the game. Deleting needs a ^
    // first, as in the next string.
    tap("AAvAA");
    EXPECT_TRUE(game().files.exists("default/save0.ini"));
    tap("AvA^A");
    EXPECT_FALSE(game().files.exists("default/save0.ini"));
    EXPECT_EQ(status(0), Slot::Status::empty);
}

TEST_F(Title, ADamagedSlotOffersOnlyDeletingAndStaysIfThatFails) {
    // A folder in the file's place can be neither read nor deleted.
    ASSERT_TRUE(driver.host().files.write("default/save0.ini/inside", "x"));
    ASSERT_TRUE(driver.host().files.write("default/save1.ini", "{\"init\":"));
    open_title();
    tap("AAA^A");
    EXPECT_EQ(status(0), Slot::Status::damaged);
    // The failed deletion is reported once, and the slot keeps its damaged status and does not
    // pass for empty.
    EXPECT_EQ(game().host.messages.size(), 1);

    EXPECT_EQ(status(1), Slot::Status::damaged);
    tap(">AA^A");
    EXPECT_EQ(status(1), Slot::Status::empty);
}

TEST_F(Title, AnUnreadSlotCannotBeChosenAndANewGameWaitsForARunningSave) {
    open_title();
    title().slots[0].reset();
    tap("AA");
    EXPECT_EQ(title().state, title_menu_state::file_select);

    // Set so that the check at the end can tell a progress begun afresh from one carried over.
    progress().abilities = ability::all;
    game().saving.isSaving = true;
    tap(">AA");
    // A new game elsewhere reaches the cutscene within 60 frames, so 100 without it show that the
    // running save holds it back. It then follows within two frames of the save's end.
    EXPECT_FALSE(reaches(r_cutscene, 100));
    game().saving.isSaving = false;
    EXPECT_TRUE(reaches(r_cutscene, 2));
    EXPECT_EQ(progress().abilities, 0);
}

TEST_F(Title, ForgetsThatTheLastFightWasSeen) {
    game().run.finalboss_dialogskip = true;
    open_title();
    EXPECT_FALSE(game().run.finalboss_dialogskip);
}

TEST_F(Title, NineKeysAreBoundAndBadOnesRefused) {
    open_title();
    tap("vAvvvvvvA");
    struct Answer {
        std::vector<Key> refused;
        Key taken;
    };
    // The answers are asked for in the order up, down, left, right, jump, shoot, rocket, dash,
    // eject. W is refused for down because up has just taken it. The two shifts count as one key:
    // the right one is taken for shoot, so the left one is refused for rocket.
    const std::vector<Answer> answers{
        {{keys::down, keys::enter}, 'W'},
        {{'W'}, keys::down},
        {{keys::function(1)}, 'A'},
        {{keys::escape}, 'D'},
        {{keys::up}, 'Q'},
        {{}, keys::right_shift},
        {{keys::left_shift}, 'L'},
        {{}, keys::tab},
        {{}, keys::left_control},
    };
    for (const auto& [refused, taken] : answers) {
        wait(20);
        // A key wrongly accepted here would answer the question and push the later answers one
        // place along, which the final comparison would show.
        for (const Key key : refused) press(key);
        press(taken);
    }
    // The ninth answer does not change the preferences at once; the new bindings are in force only
    // some frames later.
    EXPECT_EQ(game().prefs, Preferences{});
    wait(20);
    EXPECT_EQ(game().run.prompt(controller_button::A).name, "Q");
    tap("vA");
    EXPECT_EQ(title().state, title_menu_state::main_menu);

    restart_to_title();
    // The down key is not listed because its answer was the default. Reading this after a restart
    // shows that the bindings were stored.
    EXPECT_EQ(game().prefs, (Preferences{.keybinding_up_key = 'W',
                                         .keybinding_left_key = 'A',
                                         .keybinding_right_key = 'D',
                                         .keybinding_jump_key = 'Q',
                                         .keybinding_shoot_key = keys::shift,
                                         .keybinding_rocket_key = 'L',
                                         .keybinding_dash_key = keys::tab,
                                         .keybinding_eject_key = keys::control}));
}

TEST_F(Title, AGamepadCanBackOutOfKeyBinding) {
    plug_in_gamepad();
    open_title();
    tap("vAvvvvvvA");
    wait(20);
    // One binding is given before backing out, so the unchanged preferences below show that a
    // half-finished set is dropped.
    press('W');
    wait(20);
    ASSERT_EQ(count("TITLE_OPTIONS_KEYBINDING"), 1);
    tap("AvA");
    EXPECT_EQ(title().state, title_menu_state::main_menu);
    EXPECT_EQ(game().prefs, Preferences{});
}

TEST_F(Title, TheCatFollowsTheCursorAndComesToRest) {
    open_title();
    // The errands run on from one another: into the options, down to their last row and back out,
    // then up to the first row again.
    const std::pair<std::string_view, Kind> errands[] = {
        {"", kind<pf_wp_select_start>},
        {"v", kind<pf_wp_select_options>},
        {"A", kind<pf_wp_select_options_select>},
        {"vvvvvvvA^", kind<pf_wp_select_start>},
    };
    for (const auto& [buttons, waypoint] : errands) {
        tap(buttons);
        wait(400);
        const auto& cat = the<obj_menu_cat>();
        EXPECT_LE(distance(cat.position(), game().first(waypoint)->position()), 8) << buttons;
        // Being near the waypoint could also mean passing it, so the cat must have stopped as
        // well.
        EXPECT_EQ(sign(cat.hspd), 0) << buttons;
    }
}

TEST_F(Title, ACatWithNoFloorStopsDropping) {
    open_title();
    game().remove_all<obj_wall>();
    // No frame passes before the check, so the drop has to end while the cat is being made, and no
    // lower than the bottom of the canvas.
    EXPECT_LE(spawn<obj_menu_cat>({100, 100}).y, canvas_size.height);
}

TEST_F(Title, TheAttractScreenTurnsItsPicturesUntilStartIsReleased) {
    open_title();
    const Instance& screen = driver.spawn("obj_attract_mode", {});
    EXPECT_TRUE(wait_until([&] { return screen.sprite.get() == spr_attract_dive; }));
    EXPECT_TRUE(wait_until([&] { return screen.sprite.get() == spr_attract_run; }));
    tap("S");
    EXPECT_EQ(count("obj_attract_mode"), 0);
}

}  // namespace
