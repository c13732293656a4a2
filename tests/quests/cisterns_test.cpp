/*
 * Plays the quests of the cisterns: the pumps that lower the water, the music that changes with
 * the last of them, and the talks that rooms start by themselves. The state they share is
 * progress().water_level, which a pump raises by one and which decides whether a tier is built
 * with water. Scenes are told apart by the script lines heard, so blank lines are given a text of
 * their own once the game has started and before a scene is played.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/achievements.h"
#include "core/music.h"
#include "music.h"
#include "quests/scene_play.h"
#include "quests/story_actors.h"
#include "support/recording_store.h"
#include "world/services.h"

namespace {

constexpr std::string_view floor_row = "###################";
constexpr std::size_t english_column = 4;

struct Cisterns : ScenePlay {
    /// The script's lines of these scenes may be written after them: each blank one says its
    /// number, so that what was said can still be told apart.
    void name_blank_lines() {
        const platform::TextGrid& grid = game().text.csv;
        // The grid is copied into a table that can be changed, and the whole is put back at the
        // end; loc_read_line() goes on reading the old grid meanwhile.
        platform::CsvTable table(grid.rows());
        for (std::size_t row = 0; row < table.size(); ++row) {
            for (std::size_t column = 0; column < grid.cells(row); ++column) {
                table[row].emplace_back(grid.cell(row, column));
            }
            const int line = static_cast<int>(row) + 1;
            if (!loc_read_line(game(), line).empty()) continue;
            // A row may have fewer than five cells; it is widened first, or the write to column 4
            // would fall outside it.
            table[row].resize(std::max(table[row].size(), english_column + 1));
            table[row][english_column] = fmt::format("line {}", line);
        }
        game().text.csv = platform::TextGrid(table);
    }

    /// A room of the cisterns with water over the floor and this quest.
    void start_in_room(std::string_view quest, int water_level = 0) {
        start_as_cat({{.plan = {"...................", ".@.................", "~~~~~~~~~~~~~~~~~~~",
                                floor_row},
                       .map = maps::cisterns,
                       .record = {{"quest", std::string(quest)}}}},
                     [&](Progress& progress) { progress.water_level = water_level; });
        // Named before the ticks that follow, in which a talk belonging to the room may begin.
        name_blank_lines();
        wait(2);
    }

    SoundId theme() { return the<MUSIC_MANAGER>().current_main_theme; }
};

TEST_F(Cisterns, EachPumpDrainsATierAndTheLastBringsTheDryTheme) {
    start_in_suit();
    name_blank_lines();
    const RecordingStore& store = use_recording_store(game());

    struct Stage {
        int first_line;
        int last_line;
    };
    const std::vector<Stage> stages{{155, 156}, {157, 158}, {159, 160}};
    for (int stage = 1; stage <= std::ssize(stages); ++stage) {
        play_scene("qu_waterdrain");
        EXPECT_EQ(progress().water_level, stage);
        EXPECT_TRUE(heard(stages[stage - 1].first_line) && heard(stages[stage - 1].last_line))
            << stage;
        // Compares two truths, so it also fails if the dry theme comes early, after the first or
        // second pump.
        EXPECT_EQ(theme() == mu_cisterns_drained, stage == 3) << stage;
        EXPECT_EQ(store.has_achievement(ACH_WATER), stage == 3) << stage;
    }
}

TEST_F(Cisterns, TheDryThemeTakesUpWhereTheFloodedThemeWasLeft) {
    start_in_suit({walled_room()}, [](Progress& progress) { progress.water_level = 2; });
    auto& music = the<MUSIC_MANAGER>();
    const double left_at = game().audio.length(mu_cisterns_drained) / 2;
    // The position is compared to within 0.1, so it has to lie well away from zero; otherwise a
    // theme that began at its start could pass.
    ASSERT_GT(left_at, 1);
    music.main_track_position = left_at;
    qu_set(game(), "qu_waterdrain");
    ASSERT_TRUE(wait_until([&] { return the<obj_controller>().state_step >= 21; }, 3000));
    EXPECT_EQ(music.current_song_index, mu_cisterns_drained);
    EXPECT_NEAR(game().audio.position(music.current_song), left_at, 0.1);
}

TEST_F(Cisterns, APumpBeyondTheLastTierEndsQuietly) {
    start_in_suit({walled_room()}, [](Progress& progress) { progress.water_level = 3; });
    play_scene("qu_waterdrain");
    // The level still goes up past the third tier, but nothing is said and the music returns to
    // full gain.
    EXPECT_EQ(progress().water_level, 4);
    EXPECT_TRUE(said.empty());
    wait(90);
    EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
}

TEST_F(Cisterns, ATierIsBuiltDryFromItsPumpOn) {
    struct Case {
        std::string_view quest;
        int water_level;
        bool wet;
    };
    // The pairs stand on both sides of each tier's limit: qu_006, for one, is wet at level 1 and
    // dry from level 2.
    const std::vector<Case> cases{
        {"qu_005", 0, true},  {"qu_005", 1, false}, {"qu_006", 1, true},
        {"qu_006", 2, false}, {"qu_007", 2, true},  {"qu_007", 3, false},
    };
    for (const Case& c : cases) {
        start_in_room(c.quest, c.water_level);
        EXPECT_EQ(count("WATER") > 0, c.wet) << c.quest << " at " << c.water_level;
        EXPECT_FALSE(running_quest(game())) << c.quest;
        EXPECT_TRUE(player().under_manual_control()) << c.quest;
    }
}

TEST_F(Cisterns, TheMouseWaitsInItsDenUntilTheCatWalksIn) {
    start_in_room("qu_040", 3);
    ASSERT_TRUE(game().exists<obj_mouse>());
    wait(30);
    EXPECT_EQ(the<obj_hud>().dialog, U"");

    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return !the<obj_hud>().dialog.empty(); }));
    release(keys::right);
    // The cat starts at 24, the centre of column 1, so it has to walk in some way before the talk
    // begins.
    EXPECT_GT(player().x, 96);
    EXPECT_LT(player().x, the<obj_mouse>().x);
    EXPECT_EQ(the<obj_mouse>().x_scale, -1) << "the mouse turns to the cat";
    play_to_end();
    EXPECT_TRUE(heard(49) && heard(58));
    EXPECT_TRUE(game().exists<obj_mouse>()) << "it stays till the room is built again";
}

TEST_F(Cisterns, TheTreadmillLessonWalksOnAndIsHeardOnce) {
    start_in_room("qu_010", 3);
    play_to_end();
    EXPECT_TRUE(heard(152) && heard(153) && heard(154));
    // No key is held here, so the way from 24 to beyond 48 is walked by the scene itself.
    EXPECT_GT(player().x, 48);
    // The visited state and the counted event are what keep the talk from being heard again.
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(progress().events_completed, 1);
}

TEST_F(Cisterns, TheArrivalTalkIsHeardOnceEvenWithNoElevator) {
    start_in_room("qu_011", 0);
    play_to_end();
    EXPECT_TRUE(heard(146) && heard(151) && heard(156));
    EXPECT_EQ(get_room_state(game()), RoomState::visited);
    EXPECT_EQ(progress().events_completed, 1);
}

}  // namespace
