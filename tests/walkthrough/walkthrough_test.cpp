#include <algorithm>
#include <cstdio>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "platform/files/disk.h"
#include "player/services.h"
#include "walkthrough/route.h"
#include "world/services.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

constexpr auto slot_file = "default/save0.ini";

/// One launch of the game, with a pilot at its keys.
struct Sitting {
    explicit Sitting(int seed = 1) : pilot(driver, seed) {
        driver.host().log.sink = [](std::string_view) {};
    }

    Game& game() { return drive::game_of(driver); }
    void follow(Route route) { Journey(pilot, std::move(route)).follow(); }

    platform::TemporaryFolder saves;
    drive::Driver driver{make_game, {.data = platform::find_data_folder(), .saves = saves.path()}};
    Pilot pilot;
};

std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

class MainRoad : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, MainRoad, testing::Values(2, 3, 4));

TEST_P(MainRoad, PlaysEverySceneAndTakesEveryItem) {
    Sitting sitting(GetParam());
    sitting.follow(main_road());

    EXPECT_THAT(
        sitting.pilot.scenes(),
        ElementsAre("qu_000", "qu_004", "qu_001", "qu_rocket", "qu_log_4", "qu_health", "qu_vhs0",
                    "qu_boss1_intro", "qu_boss1_outro", "qu_018", "qu_bigpc_notclear"));
    EXPECT_TRUE(sitting.game().progress.bigpc_discovered);
    EXPECT_EQ(sitting.game().progress.items_collected, 3);
}

TEST(Walkthrough, PrintsAScriptThatTheDriverReplaysToTheSameEnd) {
    Sitting sitting;
    sitting.follow(main_road());

    const std::string replayed =
        output_of(fmt::format("'{}' | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    drive::add_game_commands(sitting.driver);
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

TEST(Walkthrough, GoesOnFromEachSaveLoadedAtTheTitle) {
    std::vector<std::pair<Journey::Position, std::string>> slots;
    Sitting first;
    Journey road(first.pilot, main_road());
    road.on_save = [&](Journey::Position position) {
        slots.emplace_back(position, platform::require_file(first.saves / slot_file));
    };
    road.follow();
    ASSERT_GE(slots.size(), 10U);

    // Each is played on to the next save, and the last to the end, so the cost grows with the road.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto& [position, bytes] = slots[slot];
        SCOPED_TRACE(testing::Message() << "the save at goal " << position);
        Sitting later;
        ASSERT_TRUE(platform::replace_file(later.saves / slot_file, bytes));
        Journey rest(later.pilot, main_road());
        rest.load(position);

        const obj_player& player = later.pilot.player();
        EXPECT_FALSE(player.blocked() || player.touches_water());
        EXPECT_TRUE(player.blocked(0, cell_size / 2.0)) << "no ground under the player";
        if (slot + 1 == slots.size()) {
            rest.follow(position);
            EXPECT_TRUE(later.game().progress.bigpc_discovered);
            continue;
        }
        const Journey::Position next_save = slots[slot + 1].first;
        bool saved_again = false;
        rest.on_save = [&](Journey::Position at) { saved_again = saved_again || at == next_save; };
        rest.follow(position, next_save + 1);
        EXPECT_TRUE(saved_again) << "no save at goal " << next_save;
    }
}

TEST(Walkthrough, TriesAgainFromTheLastSaveAfterADeath) {
    Sitting sitting;
    Journey journey(sitting.pilot, main_road());
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        auto* player = sitting.game().first<obj_player>();
        const bool locked_in = sitting.game().exists<obj_door1_U>();
        if (locked_in && journey.deaths() == 0 && player && player->vulnerable()) {
            player_take_final_hit(*player);
        }
    };
    journey.follow();
    EXPECT_GE(journey.deaths(), 1);
    EXPECT_TRUE(sitting.game().progress.bigpc_discovered);
}

TEST(Walkthrough, NamesTheRoomWhereItIsStuck) {
    Sitting sitting;
    const auto walk_into_wall = [&] {
        sitting.follow({{maps::hollow, "0808", {start_game(), walk_to(0, 11)}}});
    };
    EXPECT_THAT(walk_into_wall, testing::ThrowsMessage<Stuck>(testing::HasSubstr("map0 0808")));
}

TEST(WayBack, IsOpenToTheSuitWithNoSpinJump) {
    Sitting sitting;
    for (const auto stretch : {main_road, console_to_hollow, elevator_to_well, well_to_wreck}) {
        sitting.follow(stretch());
    }
    EXPECT_EQ(sitting.game().progress.current_room, default_start_room);
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayBack, IsOpenToTheCat) {
    Sitting sitting;
    Route opening = main_road();
    opening.erase(std::ranges::find(opening, "0810", &Leg::room), opening.end());
    sitting.follow(opening);
    sitting.follow(gatehouse_to_wreck());
    EXPECT_EQ(sitting.game().progress.current_room, default_start_room);
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayBack, LeadsTheSpinJumpToTheLastCartridgeAndTheDecoder) {
    Sitting sitting;
    sitting.follow(main_road());
    Progress& progress = sitting.game().progress;
    progress.abilities |= ability::spin_jump;
    progress.decoder_discovered = true;
    ability_update(sitting.game());

    for (const auto stretch : {console_to_hollow, elevator_to_the_chimney_and_back,
                               elevator_to_well, well_to_wreck, through_the_wreck}) {
        sitting.follow(stretch());
    }
    EXPECT_TRUE(progress.palette_unlocked[3]);
    EXPECT_TRUE(progress.decoder_complete);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_6"));
    EXPECT_EQ(progress.current_room, default_start_room);
}

}  // namespace
}  // namespace walkthrough
