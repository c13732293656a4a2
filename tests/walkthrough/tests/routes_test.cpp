// The other ways through the game from launch.

#include <algorithm>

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

/// The road without tanks as far as the bot can go on six points: to the station before the pod.
/// It is close to the bot's limit: on this seed the walker takes it nine tries, and on seeds 2 and
/// 3 it gives up there; past the walker every fight to the lab's lift is won at the first try.
Route tankless_road_to_the_pod() {
    Route road = road_without_tanks();
    // The leg before the pod's room walks into it.
    road.erase(std::ranges::find(road, "1820", &Leg::room) - 1, road.end());
    return road;
}

TEST(Routes, TakesNoTankOnTheRoadToThePod) {
    Sitting sitting;
    sitting.follow(tankless_road_to_the_pod());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.max_hp, starting_hp);
    EXPECT_TRUE(progress.decoder_complete && progress.lava_cooled && progress.vents_cleared == 3);
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("1720")) << "at the station before the pod";
}

}  // namespace
}  // namespace walkthrough
