// The other ways through the game from launch.

#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "core/achievements.h"
#include "quests/ending/ending.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/services.h"

namespace walkthrough {
namespace {

TEST(Routes, TakesTheKilnsFromLaunchBeforeTheSpinJumpAndEarnsTheirAchievements) {
    Sitting sitting;
    sitting.follow(kilns_before_the_spin_jump());
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.lava_cooled);
    EXPECT_FALSE(progress.can(ability::spin_jump));
    EXPECT_EQ(progress.water_level, 0) << "the cisterns untouched";
    // The match is exact: each of these achievements has to be there once, in whatever order, and
    // one more, such as ACH_WATER, fails the test as surely as one missing.
    EXPECT_THAT(sitting.store.unlocked,
                testing::UnorderedElementsAre(ACH_REPEATER, ACH_RATS, ACH_MOUSTACHE, ACH_LAVA,
                                              ACH_SEQUENCE));
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
}

TEST(Routes, GoesOnBeforeTheSpinJumpFromEachSaveLoadedAtTheTitle) {
    // The sitting that comes back is the one loaded from the road's last save and played to its
    // end, so the checks below read a game that has been through a load.
    const auto [sitting, loads] = play_from_each_save(kilns_before_the_spin_jump);
    // A lower bound lets the road gain saves without a change here, while a road that stops
    // saving, and so gets few loads, fails.
    EXPECT_GE(loads, 15);
    EXPECT_TRUE(sitting->game().progress.lava_cooled);
    EXPECT_FALSE(sitting->game().progress.can(ability::spin_jump));
    EXPECT_EQ(current_map(sitting->game()), maps::sorting_hall);
}

/// On the suit's first six points all the way: the ending then tells the store that no tank was
/// taken.
TEST(Routes, FinishesTheGameWithNoTankAndEarnsItsAchievement) {
    Sitting sitting;
    sitting.follow(road_without_tanks());
    const Progress& progress = sitting.game().progress;
    // A tank adds a point to max_hp, as the sum in the full game's test shows, so the starting
    // value at the end means that none was taken.
    EXPECT_EQ(progress.max_hp, starting_hp);
    EXPECT_TRUE(progress.endgame && progress.gary_defeated);
    EXPECT_THAT(sitting.store.unlocked, testing::IsSupersetOf({ACH_COMPLETE, ACH_DANGER}));
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522")) << "on in the cabin";
}

TEST(Routes, GoesOnWithNoTankFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(road_without_tanks);
    EXPECT_GE(loads, 30);
    const Progress& progress = sitting->game().progress;
    EXPECT_EQ(progress.max_hp, starting_hp);
    EXPECT_TRUE(progress.endgame);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
}

TEST(Routes, TakesEveryItemAndBothTradesAndEndsAtAHundredPercentWithinTheHour) {
    constexpr int every_item = 32;
    constexpr int an_hour = 3600;  // Seconds.
    constexpr int tanks = 10;
    Sitting sitting;
    std::optional<std::string> completion;
    // Taking over run_frame means running the frame here as well, so the wait comes first and the
    // text is looked at afterwards. The road goes on past the credits into the cabin, so the line
    // has to be copied while the text object still stands.
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        const auto* text = sitting.game().first<obj_ending_text>();
        // The empty optional doubles as the flag that keeps the first sight of the full text.
        if (!completion && text && text->state == obj_ending_text::State::all_shown) {
            completion = text->message[1];
        }
    };
    sitting.follow(full_game());

    // Stops the test before the next line reads an optional that holds nothing.
    ASSERT_TRUE(completion) << "the end text never showed all its lines";
    EXPECT_THAT(*completion, testing::EndsWith(" 100%"));
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, every_item);
    EXPECT_EQ(process_tally_palettes(progress), palette_count - free_palettes);
    EXPECT_EQ(progress.max_hp, starting_hp + tanks);
    EXPECT_TRUE(progress.rebba_quest_complete_1 && progress.rebba_quest_complete_2);
    EXPECT_TRUE(progress.has_cooler());
    // Strictly less: 3599 seconds pass and 3600 fail, though the road collects all 32 items.
    EXPECT_LT(progress.playtime, an_hour);
    // All but the feat of finishing on the suit's first six points.
    EXPECT_EQ(
        std::set<std::string_view>(sitting.store.unlocked.begin(), sitting.store.unlocked.end()),
        (std::set<std::string_view>{ACH_REPEATER, ACH_HOPPER, ACH_RATS, ACH_WATER, ACH_MOUSTACHE,
                                    ACH_LAVA, ACH_SEQUENCE, ACH_VENTS, ACH_COMPLETE, ACH_100PCT,
                                    ACH_SPEEDRUN}));
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522")) << "on in the sealed cabin";
}

TEST(Routes, GoesOnToEveryItemFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(full_game);
    EXPECT_GE(loads, 70);
    const Progress& progress = sitting->game().progress;
    EXPECT_TRUE(progress.endgame);
    EXPECT_EQ(progress.items_collected, 32);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
}

}  // namespace
}  // namespace walkthrough
