/*
 * Checks what the game takes from its files when it starts: preferences, editor preferences and
 * the text table. The Boot tests put a file in place and then run a frame or restart, because the
 * values are loaded at that point. Bad input must cost no more than the setting or file it is in,
 * with defaults or the shipped table used instead.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "core/data_files.h"
#include "core/preferences.h"
#include "core/text.h"
#include "support/play.h"

namespace {

using platform::Json;

class Boot : public Play {
protected:
    void boot_with(std::string_view name, std::string_view text) {
        ASSERT_TRUE(game().files.write(name, text));
        wait(1);
    }
};

TEST(FirstStart, WritesTheDefaultsInTheSystemsLanguage) {
    for (const auto& [code, number] : {std::pair{"de", 3}, {"zh", 9}, {"it", 1}}) {
        // A new folder for each language makes every round a true first start. It is declared
        // before the host and engine, so it outlives both.
        const platform::TemporaryFolder saves;
        platform::Host host({.data_folder = platform::find_data_folder(),
                             .save_folder = saves.path(),
                             .language = code});
        const auto engine = make_game(host);
        engine->run_frame();

        const Json file = platform::parse_json(host.files.read("userprefs.json").bytes);
        EXPECT_EQ(file.size(), 15U);
        EXPECT_EQ(file["Language"], number);
        EXPECT_EQ(file["rumble"], 1);
        EXPECT_EQ(file["jump_key"], 90);
    }
}

TEST_F(Boot, EachBadPreferenceTakesItsOwnDefault) {
    // Only four entries survive: the volume 0.25, the quoted "6" read as a number, the 1 read as
    // true, and 87, the code of W. The others have a wrong type or an unusable value and fall back
    // one by one.
    const std::string text = R"({"MusicVol": 0.25, "SoundVol": 7, "MasterVol": [], "Language": "6",
        "Fullscreen": 1, "rumble": 0.5, "up_key": 87, "jump_key": 4000, "dash_key": "x"})";
    boot_with("userprefs.json", text);
    EXPECT_EQ(game().prefs, (Preferences{.MUSIC_MASTER_GAIN = 0.25,
                                         .fullscreen = true,
                                         .language = Language::russian,
                                         .keybinding_up_key = 'W'}));
    EXPECT_TRUE(game().display.fullscreen);
    EXPECT_EQ(game().text.text_v_spacing, -2);
    // Loading must not write the corrected values back over the player's file.
    EXPECT_EQ(game().files.read("userprefs.json").bytes, text);
}

// Megabytes of small values took seconds and gigabytes to read.
TEST_F(Boot, PreferencesFarLargerThanAnyTheGameWritesAreRefusedUnread) {
    std::string text = R"({"MusicVol": 0.25, "padding": [)";
    while (text.size() < 100'000) text += "0,";
    // The closing characters make the text valid JSON with a usable volume, so only its size can
    // explain the defaults.
    boot_with("userprefs.json", text + "0]}");
    EXPECT_EQ(game().prefs, Preferences{});
}

TEST_F(Boot, ATextTableThatCannotBeReadGivesWayToTheShippedOne) {
    wait(2);
    const std::string first_line = loc_read_line(game(), 1);
    ASSERT_FALSE(first_line.empty());
    // One byte over the limit, the smallest size that must be refused.
    const std::string too_large(largest_text_table + 1, 'x');
    ASSERT_TRUE(game().files.write("localization_full.csv", too_large));
    game().restart();
    wait(2);
    EXPECT_EQ(loc_read_line(game(), 1), first_line);
    // The message proves the large table was found and turned down, not merely overlooked.
    EXPECT_THAT(game().host.messages, testing::Contains(testing::HasSubstr("larger than")));
}

TEST_F(Boot, PreferencesSurviveARestart) {
    // Starting from a broken file also shows that it does not stop a later save.
    boot_with("userprefs.json", "not JSON");
    EXPECT_EQ(game().prefs, Preferences{});

    const Preferences chosen{.SOUND_MASTER_GAIN = 0.3,
                             .language = Language::traditional_chinese,
                             .rumble = false,
                             .keybinding_eject_key = 'E'};
    game().prefs = chosen;
    process_save_userprefs(game());
    game().restart();
    wait(2);
    EXPECT_EQ(game().prefs, chosen);
}

TEST_F(Boot, ReadsTheEditorsPreferencesButNoMapThatIsNotThere) {
    boot_with("editorprefs.ini",
              "[editor]\neditor_map=\"map8\"\neditor_room=\"0102\"\neditor_abilities=\"7\"\n");
    EXPECT_EQ(game().run.map_count, 7);
    // With 7 maps, "map8" names none, so the map falls back to 0 while the room "0102" is still
    // split into 1 and 2. The spawn point is not in the file and keeps its default.
    EXPECT_EQ(game().editor_prefs.editor_map, 0);
    EXPECT_EQ(game().editor_prefs.editor_room, (RoomId{1, 2}));
    EXPECT_EQ(game().editor_prefs.editor_abilities, 7);
    EXPECT_EQ(game().editor_prefs.editor_spawn_x, 144);
}

TEST_F(Boot, ALineOrALanguageBeyondTheTableIsEmpty) {
    boot_with("localization_full.csv", "1,,,,one,un,eins\n2,,,,two,deux,zwei\n");
    game().prefs.language = Language::german;
    EXPECT_EQ(loc_read_line(game(), 2), "zwei");
    // Lines count from 1, so 0 and 3 lie just outside this table of two. Spanish has no column in
    // these rows, which must also give an empty text.
    EXPECT_EQ(loc_read_line(game(), 0), "");
    EXPECT_EQ(loc_read_line(game(), 3), "");
    game().prefs.language = Language::spanish;
    EXPECT_EQ(loc_read_line(game(), 2), "");
}

}  // namespace
