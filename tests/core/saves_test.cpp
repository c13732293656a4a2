/*
 * Saves through the game's own calls, has the slot read back by quitting, dying or loading, and
 * compares the progress, the player and the record on disk. The fixture's helpers share one slot,
 * so a test can change the JSON record between the save and the load. Most loads need frames to
 * pass before their results can be checked. The last tests do the same for the older ini format,
 * which has save, load and new-game calls of its own.
 */
#include "core/saves.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/data_files.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/saving/ini_saves.h"
#include "core/scenes.h"
#include "hud/dialog_box.h"
#include "hud/services.h"
#include "hud/ui_manager.h"
#include "support/play.h"
#include "world/services.h"

namespace {

using platform::Json;

constexpr std::string_view slot_path = "default/save0.ini";

class Saves : public Play {
protected:
    // Returns a value of its own, so a record taken earlier stays as it was when the slot is
    // written again.
    Json slot() { return data_manager_load_json(game(), slot_path); }

    // Replaces the given top-level keys and keeps the rest. A save must already be in the slot. A
    // failed assertion leaves only this helper, not the test that called it.
    void edit_slot(const Json& changes) {
        Json record = slot();
        record.update(changes);
        ASSERT_TRUE(save_file(game(), slot_path, record.dump()));
    }

    // The frames let the change of scene and any file work finish; a new game is refused while a
    // save is still under way.
    void quit_to_title() {
        process_gamemanager_goto_title(game());
        wait(2);
    }

    void quit_and_continue() {
        quit_to_title();
        // Wiped so that whatever a test finds afterwards came from the file and not from memory.
        progress() = {};
        load_savefile(game());
        wait(1);
    }

    void die_and_respawn() {
        player().remove_quietly();
        // A slot that cannot be used leads out of play without a new player, so either outcome
        // ends the wait.
        ASSERT_TRUE(wait_until([&] { return count("obj_player") == 1 || !in_play_scene(game()); }));
    }
};

TEST_F(Saves, ContinuingRestoresTheGame) {
    TestRoom elsewhere = walled_room();
    elsewhere.map = 2;
    elsewhere.id = {3, 4};
    start_in_suit({elsewhere});
    // Long enough for the clock to reach 1 but not 2, which the playtime check below relies on.
    wait(90);
    player().x = 200;
    progress().abilities = ability::dash;
    progress().palette_default = 1;
    game().run.cur_hp = 1;
    save_savefile(game());
    // Saving refills the health at once: 1 goes in, and the full amount is there when the call
    // returns.
    EXPECT_EQ(game().run.cur_hp, starting_hp);

    quit_and_continue();
    // The file ends in a zero byte after its JSON text, so code that reads the raw bytes must
    // allow for it.
    EXPECT_EQ(game().files.read(slot_path).bytes.back(), '\0');
    EXPECT_EQ(current_map(game()), 2);
    EXPECT_EQ(progress().current_room, elsewhere.id);
    EXPECT_EQ(progress().abilities, ability::dash);
    EXPECT_EQ(progress().playtime, 1);
    EXPECT_EQ(player().x, 200);
    EXPECT_EQ(player().vehicle, vehicle_kind::suit);
    EXPECT_EQ(the<GAME_MANAGER>().palette_index, 1);
}

// The 5 items and the x of 200 are never saved, so they fall back to 0 and 40. The clock alone
// carries on from 500. Slow motion, the quest and dialogue mode must not outlive the death.
TEST_F(Saves, DeathGoesBackToTheSaveButKeepsTheClock) {
    start_in_suit();
    progress().items_collected = 5;
    progress().playtime = 500;
    game().frames_per_second = slow_motion;
    player().x = 200;
    qu_set(game(), qu_blank);
    qu_set_dialogmode(game());

    die_and_respawn();
    EXPECT_EQ(player().x, 40);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_EQ(progress().items_collected, 0);
    EXPECT_GT(progress().playtime, 500);
    EXPECT_EQ(game().frames_per_second, full_speed);
    EXPECT_FALSE(the<obj_hud>().dialog_mode);
    EXPECT_EQ(count("obj_flash"), 1);
    EXPECT_EQ(count("obj_respawn_fade"), 0);
}

TEST_F(Saves, ARoomsOwnQuestStartsAgainAfterADeathInItsRoom) {
    TestRoom stall = walled_room();
    stall.record = {{"quest", "qu_017"}};
    start_in_suit({stall});
    wait(30);
    ASSERT_EQ(running_quest(game()), "qu_017");

    die_and_respawn();
    wait(30);
    EXPECT_EQ(running_quest(game()), "qu_017");
    // The quest's name alone would also match one that is set but stands still; a step above 0
    // shows it advancing.
    EXPECT_GT(the<obj_controller>().state_step, 0);
    EXPECT_FALSE(player().under_manual_control());
}

TEST_F(Saves, TheHudFollowsTheBodyThatComesBack) {
    start_as_cat();
    // Puts the HUD in its mech state while the body is still a cat, so the respawn has something
    // to correct.
    UI_entermech(game());
    die_and_respawn();
    EXPECT_EQ(the<UI_MANAGER>().state, uistate_none);
}

TEST_F(Saves, AStationsRoomStartsOnTheFloorIfThereIsOne) {
    TestRoom room{{".@.......", ".........", "......S..", "####..###"},
                  {{'S', {"obj_save_point"}}}};
    start_as_cat({room});
    EXPECT_TRUE(player().on_ground());
    EXPECT_TRUE(the<obj_save_point>().saved);

    // Coordinates are text in the record. This spot is used to the pixel, with no settling onto a
    // floor.
    edit_slot({{"spawn_x", "280"}, {"spawn_y", "50"}});
    quit_and_continue();
    EXPECT_EQ(player().position(), (Vec2{280, 50}));
}

TEST_F(Saves, ASaveThatLeadsNowhereFallsBackToTheFirstRoom) {
    // One record names a room that cannot be found, the other a spot that cannot be used; both end
    // at the same place in the first room.
    for (const Json& change : {Json{{"room_start", "3131"}}, Json{{"spawn_x", "900"}}}) {
        start_as_cat();
        edit_slot(change);
        quit_and_continue();
        EXPECT_EQ(progress().current_room, default_start_room) << change;
        EXPECT_EQ(player().position(), (Vec2{152, 96})) << change;
    }
}

TEST_F(Saves, AnUnusableSlotChangesNothingAndLeadsToTheTitle) {
    std::size_t reports = 0;
    // A number cannot stand for the cutlist, and an init of "0" is what a new game writes. Either
    // record is refused as a whole, so the 4 set below survives.
    for (const Json& change : {Json{{"cutlist", 3}, {"events", 9}}, Json{{"init", "0"}}}) {
        start_as_cat();
        edit_slot(change);
        const Json before = slot();
        progress().events_completed = 4;

        die_and_respawn();
        EXPECT_TRUE(game().in_scene(r_title));
        EXPECT_EQ(progress().events_completed, 4);
        EXPECT_EQ(slot(), before);
        // Messages pile up across both passes: one after the first, two after the second.
        EXPECT_EQ(game().host.messages.size(), ++reports);
        EXPECT_FALSE(game().saving.busy() || game().saving.respawn_mode);
    }
}

// A slot of megabytes of small values took seconds and gigabytes to reach the title.
TEST_F(Saves, ASlotFarLargerThanAnyRecordIsRefusedUnread) {
    start_as_cat();
    std::string padded = slot().dump();
    // Trailing spaces leave the JSON valid, so its size is the only reason to refuse it.
    padded.append(largest_slot, ' ');
    ASSERT_TRUE(save_file(game(), slot_path, padded));
    die_and_respawn();
    EXPECT_TRUE(game().in_scene(r_title));
    ASSERT_EQ(game().host.messages.size(), 1U);
    EXPECT_THAT(game().host.messages[0], testing::HasSubstr("larger than"));
}

TEST_F(Saves, AFailingSlotIsReportedOnce) {
    start_as_cat();
    // This path needs save0.ini to be a folder, but it is a file, so both writes fail.
    game().saving.save_cur = "save0.ini/blocked";
    for (int attempt = 0; attempt < 2; ++attempt) {
        save_savefile(game());
        wait(1);
    }
    EXPECT_EQ(game().host.messages.size(), 1U);
    EXPECT_FALSE(game().saving.isSaving);
}

TEST_F(Saves, CentringAppliesToOneSave) {
    start_as_cat();
    game().saving.center_player_position = true;
    save_savefile(game());
    // The first save uses up the request to centre, so the second writes the player's own x of 40
    // again.
    EXPECT_EQ(slot()["spawn_x"], "152");
    save_savefile(game());
    EXPECT_EQ(slot()["spawn_x"], "40");
}

TEST_F(Saves, TheEndGameRecordHasAFixedStart) {
    start_in_suit();
    save_savefile_endgame(game());
    const Json record = slot();
    // Pairs that start with a string make this a JSON object. Success is a number while the others
    // are text, and the comparison tells them apart.
    const Json expected{{"map_start", "map6"}, {"room_start", "2522"}, {"spawn_x", "56"},
                        {"spawn_y", "152"},    {"hassuit", "no"},      {"success", 1}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(record[key], value) << key;

    progress().endgame = true;
    save_savefile(game());
    EXPECT_EQ(slot()["success"], 0);
}

TEST_F(Saves, ANewGameResetsEverythingUnlessAFileIsBusy) {
    TestRoom with_event = walled_room();
    with_event.id = {1, 1};
    with_event.record = {{"quest", "qu_blank"}};
    start_in_suit({walled_room(), with_event});
    progress().getlist = {"4"};
    progress().room_states[0].set(with_event.id, RoomState::visited);

    save_savefile(game());
    // The save just requested still holds the file, so this call must leave the progress alone.
    init_savefile(game());
    EXPECT_EQ(progress().getlist.size(), 1U);

    quit_to_title();
    init_savefile(game());
    EXPECT_TRUE(progress().getlist.empty());
    EXPECT_FALSE(progress().hassuit);
    // The room was visited, but its record names a quest, so a new game marks its event as pending
    // again.
    EXPECT_EQ(progress().room_states[0][with_event.id], RoomState::event_pending);
    EXPECT_EQ(slot()["init"], "0");
    EXPECT_EQ(slot()["spawn_x"], "219");
}

TEST_F(Saves, TheOlderFormatKeepsAUidOfZeroAndDropsStaleOnes) {
    start_in_suit();
    progress().cutlist = {1, 2, 3};
    save_savefile1(game());
    // Shorter than the list saved before: an entry left over in the file would come back as a
    // third uid, 3.
    progress().cutlist = {0, 8};
    progress().getlist = {"3", "0", "5"};
    progress().items_collected = 20;
    progress().events_completed = 7;
    progress().gary_defeated = progress().palette_unlocked[9] = true;
    progress().room_states[1].set({2, 3}, RoomState::cleared);
    progress().spawn_y = player().y = 100;
    save_savefile1(game());
    const platform::Ini file(game().files.read("save0.ini").bytes);
    EXPECT_EQ(file.text("save", "completion"), "50.0");

    const Progress saved = progress();
    // Only the vehicle and the playtime are carried over by hand; every other field has to come
    // from the file for the comparison to hold.
    progress() = {.vehicle = saved.vehicle, .playtime = saved.playtime};
    load_savefile1(game());
    EXPECT_TRUE(progress() == saved);
}

TEST_F(Saves, TheOlderFormatsRequestsLoadOnlyWhatTheySaved) {
    start_in_suit();
    progress().items_collected = 9;
    save_savefile_ini(game());
    progress().items_collected = 0;
    load_savefile_ini(game());
    wait(1);
    EXPECT_EQ(progress().items_collected, 9);

    // The slot now holds the JSON format, which the ini load does not accept: the 9 stays and the
    // title follows.
    save_savefile(game());
    load_savefile_ini(game());
    wait(2);
    EXPECT_EQ(progress().items_collected, 9);
    EXPECT_TRUE(game().in_scene(r_title));
}

TEST_F(Saves, TheOlderFormatHasDefaultsAndANewGameOfItsOwn) {
    start_in_suit();
    load_save_async_ini(game(), platform::Ini("[player]\nmap_start=../x\nroom_start=9999\n"));
    EXPECT_EQ(current_map(game()), 0);
    EXPECT_EQ(progress().current_room, default_start_room);
    // The text gives no max_hp, so the load fills in its own default.
    EXPECT_EQ(progress().max_hp, 7);

    progress().gunEquip = gun_mod::repeater;
    init_savefile_ini(game());
    EXPECT_EQ(progress().max_hp, starting_hp);
    // Unlike max_hp, the equipped gun mod is not reset by this new game.
    EXPECT_EQ(progress().gunEquip, gun_mod::repeater);
    EXPECT_EQ(platform::Ini(game().files.read(slot_path).bytes).text("save", "init"), "0");
}

}  // namespace
