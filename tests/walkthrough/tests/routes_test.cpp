// The other ways through the game from launch.

#include <gmock/gmock.h>

#include "core/achievements.h"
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
    EXPECT_THAT(sitting.store.unlocked,
                testing::UnorderedElementsAre(ACH_REPEATER, ACH_RATS, ACH_MOUSTACHE, ACH_LAVA,
                                              ACH_SEQUENCE));
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
}

TEST(Routes, GoesOnBeforeTheSpinJumpFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(kilns_before_the_spin_jump);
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

}  // namespace
}  // namespace walkthrough
