// The older title and the scenario picker of the tools.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "core/save_record.h"
#include "core/scenes.h"
#include "drive/driver.h"
#include "drive/game_commands.h"
#include "platform/host/temporary_folder.h"

namespace {

// Drivers given the same saves folder see the same files, which lets one prepare what another
// reads. The scene is captured by copy, so the function does not depend on how long the argument
// lives.
drive::Driver tools(const std::string& scene, const std::string& saves) {
    return {[scene](platform::Host& host) { return make_tools(host, scene); },
            {.data = platform::find_data_folder(), .saves = saves}};
}

TEST(OlderTitle, ADamagedSlotIsShownSoAndNoNewGameIsWrittenOverIt) {
    // Declared before the drivers, so it is destroyed after them and the folder outlasts whatever
    // uses it.
    const platform::TemporaryFolder saves;
    {
        // The writer lives in a block of its own and is gone before the tested driver starts, so
        // the damaged slot is in place when the title first looks.
        drive::Driver writer = tools("r_title_menu", saves.path());
        // The text breaks off after a key, so it cannot be parsed as JSON.
        ASSERT_TRUE(writer.host().files.write("default/save0.ini", "{\"init\":"));
    }
    drive::Driver driver = tools("r_title_menu", saves.path());
    driver.wait(40);
    driver.press(keys::enter);
    driver.wait(60);
    driver.press(keys::enter);  // The first slot, which is damaged.
    driver.wait(60);
    Game& game = drive::game_of(driver);
    // Starting a new game would leave this scene and replace the bytes. Both are checked, since
    // either could happen without the other.
    EXPECT_TRUE(game.in_scene("r_title_menu"));
    EXPECT_EQ(game.files.read("default/save0.ini").bytes, "{\"init\":");
}

TEST(ScenarioPicker, PlaysANewGameInTheScratchSlotAndOpensBothEditors) {
    const platform::TemporaryFolder saves;
    drive::Driver driver = tools("", saves.path());
    ASSERT_TRUE(driver.wait_until([&] { return drive::game_of(driver).in_scene(r_loadout); }, 600));
    driver.press(keys::left);  // The intro.
    driver.press(keys::enter);
    ASSERT_TRUE(driver.wait_until([&] { return drive::game_of(driver).in_scene(r_cutscene); }, 60));
    EXPECT_EQ(drive::game_of(driver).saving.save_cur, "save9.ini");
    // Playing from the picker must leave the three ordinary slots alone; only the scratch slot is
    // written.
    for (const char* slot : {"default/save0.ini", "default/save1.ini", "default/save2.ini"}) {
        EXPECT_FALSE(drive::game_of(driver).files.exists(slot)) << slot;
    }
    driver.wait(2);
    EXPECT_TRUE(drive::game_of(driver).files.exists("default/save9.ini"));

    // This second driver shares the folder, so it opens the picker with a scratch save already
    // present.
    drive::Driver editors = tools("", saves.path());
    ASSERT_TRUE(
        editors.wait_until([&] { return drive::game_of(editors).in_scene(r_loadout); }, 600));
    editors.press(keys::function(8));
    EXPECT_TRUE(
        editors.wait_until([&] { return drive::game_of(editors).in_scene(r_anim_editor); }, 5));
}

TEST(ScenarioPicker, AScenarioWithAPresetPlaysFromItAndLeavesItAsItIs) {
    const platform::TemporaryFolder saves;
    drive::Driver driver = tools("", saves.path());
    Game& game = drive::game_of(driver);
    ASSERT_TRUE(driver.wait_until([&] { return game.in_scene(r_loadout); }, 600));
    SaveRecord record{.progress = game.progress};
    // The room is changed from the one in the running game, so arriving in it later shows that the
    // preset was really read.
    record.progress.start_room = record.progress.current_room = RoomId{9, 8};
    const std::string preset = encode_record(record, game.run.map_count);
    ASSERT_TRUE(game.files.write("default/save_preset_crab.ini", preset));

    driver.press(keys::enter);  // The crab's scenario, the first.
    // The cutscene ends the wait too, so taking the wrong road fails at the next check and does
    // not merely run out of frames.
    ASSERT_TRUE(
        driver.wait_until([&] { return game.in_scene(r_play) || game.in_scene(r_cutscene); }, 120));
    EXPECT_TRUE(game.in_scene(r_play));  // Straight into play, with no intro.
    EXPECT_EQ(game.progress.current_room, (RoomId{9, 8}));
    EXPECT_EQ(game.saving.save_cur, "save9.ini");
    // Play goes on in save9.ini, so the preset must still match byte for byte and can be played
    // again from the same start.
    EXPECT_EQ(game.files.read("default/save_preset_crab.ini").bytes, preset);
}

TEST(ScenarioPicker, AScenarioChosenInTheFrameOfAnEditorKeyIsPlayed) {
    const platform::TemporaryFolder saves;
    drive::Driver driver = tools("", saves.path());
    ASSERT_TRUE(driver.wait_until([&] { return drive::game_of(driver).in_scene(r_loadout); }, 600));
    // Hold and release place the keys exactly: Enter is down for one frame and comes up in the
    // frame in which F12 goes down. The chosen scenario must win, which the cutscene shows.
    driver.hold(keys::enter);
    driver.wait(1);
    driver.release(keys::enter);  // Chosen as the level editor's key goes down.
    driver.hold(keys::function(12));
    driver.wait(1);
    driver.release(keys::function(12));
    EXPECT_TRUE(driver.wait_until([&] { return drive::game_of(driver).in_scene(r_cutscene); }, 60));
}

TEST(OlderTitle, TheNameEntryTakesThePadAsTheKeysAndIsLeftFromAnEmptyName) {
    const platform::TemporaryFolder saves;
    drive::Driver driver = tools("r_title_menu", saves.path());
    driver.wait(40);
    driver.press(keys::enter);
    driver.wait(60);
    driver.spawn("obj_nameinput", {90, 50});
    auto& pad = driver.host().input.pad.buttons;
    // The frame with the button up matters: without it, the second press of x would run into the
    // first and not count as a new one.
    const auto tap = [&](platform::PadButton button) {
        pad.set(button, true);
        driver.wait(1);
        pad.set(button, false);
        driver.wait(1);
    };
    // The count falls back to 0 when the state lists no such object, so a closed entry reads as 0.
    const auto entries = [&] { return driver.state()["counts"].value("obj_nameinput", 0); };
    tap(platform::PadButton::a);  // A letter.
    tap(platform::PadButton::x);  // Taken back.
    EXPECT_EQ(entries(), 1);
    tap(platform::PadButton::x);  // Nothing left to take back: the entry is left.
    EXPECT_EQ(entries(), 0);
}

}  // namespace
