#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "bosses/submarine/submarine.h"
#include "core/scenes.h"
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

    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_000", "qu_004", "qu_001", "qu_rocket", "qu_log_4", "qu_health",
                            "qu_vhs0", "qu_boss1_intro", "qu_boss1_outro", "qu_018",
                            "qu_bigpc_notclear", "qu_bigshot", "qu_bigpc_notclear_short", "qu_017",
                            "qu_011", "qu_005", "qu_010", "qu_waterdrain", "qu_006"));
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.bigpc_discovered);
    EXPECT_TRUE(progress.has_mod(gun_mod::larger_gun));
    EXPECT_EQ(progress.water_level, 2);
    EXPECT_EQ(progress.items_collected, 4);
}

TEST_P(MainRoad, GoesOnPastTheSubmarineAndTheLastPumpAndBackUpToTheHall) {
    Sitting sitting(GetParam());
    sitting.follow(cisterns_road());

    const auto& scenes = sitting.pilot.scenes();
    EXPECT_THAT(
        std::vector(scenes.end() - 6, scenes.end()),
        ElementsAre("qu_006", "qu_007", "qu_009", "qu_boss2_ending", "qu_doublejump", "qu_040"));
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_TRUE(progress.can(ability::spin_jump));
    EXPECT_EQ(progress.items_collected, 5);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(Walkthrough, PrintsAScriptThatTheDriverReplaysToTheSameEnd) {
    Sitting sitting;
    sitting.follow(main_road());

    const std::string replayed =
        output_of(fmt::format("'{}' | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    drive::add_game_commands(sitting.driver);
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

/// In the suit, with its rockets, at the foot of the kilns' shaft.
void land_in_the_kilns(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse("1006"), .position = {120, 160}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.abilities = ability::rockets;
                      });
}

TEST(Walkthrough, TakesTheKilnsFromTheirShaftPastBothHotboys) {
    Sitting sitting;
    land_in_the_kilns(sitting);
    sitting.follow(kilns_from_the_shaft());
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031"));
    EXPECT_EQ(sitting.game().progress.flows_cleared, 2);
}

/// The cat on foot at the foot of the flues' shaft.
void land_in_the_flues(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1006"), .position = {120, 160}},
                      [](Progress& progress) { progress.hassuit = true; });
}

TEST(Walkthrough, TakesTheFluesFromTheirShaftThroughTheFirstVentAndTheChase) {
    Sitting sitting;
    land_in_the_flues(sitting);
    sitting.follow(flues_from_the_shaft());
    EXPECT_THAT(sitting.pilot.scenes(), ElementsAre("qu_log_3", "qu_025", "qu_024", "qu_036"));
    EXPECT_EQ(sitting.game().progress.vents_cleared, 1);
    EXPECT_TRUE(sitting.game().progress.spikewall_complete_0);
}

/// In the suit at the console, with the three areas set right and the decoder in hand.
void stand_at_the_console_with_the_decoder(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1208"), .position = {136, 148}},
        [](Progress& progress) {
            progress.hassuit = true;
            progress.vehicle = vehicle_kind::suit;
            progress.abilities = ability::rockets | ability::spin_jump | ability::dash;
            progress.water_level = 3;
            progress.lava_cooled = true;
            progress.vents_cleared = 3;
            progress.bigpc_discovered = true;
            progress.decoder_discovered = true;
            progress.decoder_complete = true;
            // Every health tank of the areas before: the waves on the lift are long.
            progress.max_hp = 14;
        });
}

Route console_to_the_lab() {
    Route road = console_to_the_nursery();
    for (Leg& leg : nursery_to_the_lab()) road.push_back(std::move(leg));
    return road;
}

class LabRoad : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, LabRoad, testing::Values(2, 3, 4));

TEST_P(LabRoad, OpensTheLabAndRidesTheWavesDownToItsStation) {
    Sitting sitting(GetParam());
    stand_at_the_console_with_the_decoder(sitting);
    sitting.follow(console_to_the_lab());
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_bigpc_allclear", "qu_030", "qu_034", "qu_027"));
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.lab_unlocked);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("1720"));
}

/// The cat on foot in the duel's room, the copy of the pilot beaten.
void stand_in_the_duel_won(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::lab, .room = *RoomId::parse("2020"), .position = {152, 168}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.gary_defeated = true;
                      });
}

TEST(Walkthrough, EscapesToTheCreditsAndTheTitleAndTheFinishedSlotGoesOnInTheCabin) {
    Sitting sitting;
    stand_in_the_duel_won(sitting);
    sitting.follow(escape_from_the_lab());
    EXPECT_TRUE(sitting.game().in_scene(r_title));

    sitting.follow({{maps::lab, "2522", {start_game()}}});
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.endgame);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

/// A launch of the game that has loaded a slot, saved at that goal, from the title.
struct Resumed {
    Resumed(const std::string& slot, Journey::Position saved_at, Route route)
        : road(std::make_unique<Journey>(sitting->pilot, std::move(route))) {
        EXPECT_TRUE(platform::replace_file(sitting->saves / slot_file, slot));
        road->load(saved_at);
        const obj_player& player = sitting->pilot.player();
        EXPECT_FALSE(player.blocked());
        // A submarine is saved afloat; anything else on dry ground.
        if (player.vehicle == vehicle_kind::submarine) return;
        EXPECT_FALSE(player.touches_water());
        EXPECT_TRUE(player.blocked(0, cell_size / 2.0)) << "no ground under the player";
    }

    std::unique_ptr<Sitting> sitting = std::make_unique<Sitting>();
    std::unique_ptr<Journey> road;
};

/// Plays each stretch of a road once, from the save before it loaded at the title, to the next
/// save: the cost is the road and a load a save, not the road once for each save. A save that
/// another follows within the same goal is loaded and played to that goal's end. Gives the last
/// sitting and the number of loads.
std::pair<std::unique_ptr<Sitting>, int> play_from_each_save(
    Route (*route)(), const std::function<void(Sitting&)>& begin = {}) {
    auto sitting = std::make_unique<Sitting>();
    if (begin) begin(*sitting);
    auto road = std::make_unique<Journey>(sitting->pilot, route());
    Journey::Position from = 0;
    int loads = 0;
    for (bool fresh = true;; fresh = false) {
        std::vector<std::pair<Journey::Position, std::string>> saves;
        road->on_save = [&](Journey::Position at) {
            // Taking up the loaded save's goal again may save once more: that is no new save.
            if (!fresh && saves.empty() && at == from) return;
            saves.emplace_back(at, platform::require_file(sitting->saves / slot_file));
        };
        road->stop_after = [&] { return !saves.empty(); };
        road->follow(from);
        if (saves.empty()) break;  // The end of the road.

        for (std::size_t save = 0; save + 1 < saves.size(); ++save) {
            SCOPED_TRACE(testing::Message() << "the save at goal " << saves[save].first);
            Resumed earlier(saves[save].second, saves[save].first, route());
            earlier.road->follow(saves[save].first, saves[save].first + 1);
            ++loads;
        }
        SCOPED_TRACE(testing::Message() << "the save at goal " << saves.back().first);
        road.reset();
        Resumed later(saves.back().second, saves.back().first, route());
        sitting = std::move(later.sitting);
        road = std::move(later.road);
        from = saves.back().first;
        ++loads;
        if (loads >= 200) {
            ADD_FAILURE() << "the road saves for ever";
            break;
        }
    }
    return {std::move(sitting), loads};
}

TEST(Walkthrough, GoesOnFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(main_road);
    EXPECT_GE(loads, 10);
    EXPECT_TRUE(sitting->game().progress.bigpc_discovered);
}

TEST(Walkthrough, GoesOnThroughTheCisternsFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(cisterns_road);
    EXPECT_GE(loads, 12);
    EXPECT_EQ(current_map(sitting->game()), maps::sorting_hall);
}

TEST(Walkthrough, GoesOnInTheKilnsFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(kilns_from_the_shaft, land_in_the_kilns);
    EXPECT_GE(loads, 2);
    EXPECT_EQ(sitting->game().progress.flows_cleared, 2);
}

TEST(Walkthrough, GoesOnInTheFluesFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(flues_from_the_shaft, land_in_the_flues);
    EXPECT_GE(loads, 2);
    EXPECT_TRUE(sitting->game().progress.spikewall_complete_0);
}

TEST(Walkthrough, GoesOnToTheLabFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] =
        play_from_each_save(console_to_the_lab, stand_at_the_console_with_the_decoder);
    EXPECT_GE(loads, 3);
    EXPECT_EQ(sitting->game().progress.current_room, *RoomId::parse("1720"));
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
    for (const auto stretch :
         {road_to_the_console, console_to_hollow, elevator_to_well, well_to_wreck}) {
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
    sitting.follow(road_to_the_console());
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

TEST(WayBack, LeadsFromTheFootOfTheNurseryUpToTheHall) {
    Sitting sitting;
    drive::start_play(
        sitting.driver,
        {.map = maps::nursery, .room = *RoomId::parse("1410"), .position = {100, 168}},
        [](Progress& progress) {
            progress.hassuit = true;
            progress.vehicle = vehicle_kind::suit;
            progress.abilities = ability::rockets | ability::spin_jump | ability::dash;
            progress.lab_unlocked = true;
        });
    sitting.follow(nursery_back_to_the_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(WayOn, LeadsTheCatFromTheDenBackForTheSuitAndUpTheLift) {
    constexpr Vec2 by_the_mouse{150, 168};
    constexpr Vec2 parked_on_the_bank{40, 168};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {20, 5}, by_the_mouse},
                      [&](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::cat;
                          progress.water_level = 3;
                          progress.abilities |= ability::spin_jump;
                          progress.vacant_suit_room[maps::cisterns] = RoomId{14, 5};
                          progress.vacant_suit_x[maps::cisterns] = parked_on_the_bank.x;
                          progress.vacant_suit_y[maps::cisterns] = parked_on_the_bank.y;
                      });
    sitting.follow(den_to_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, SailsUpTheDrownedHallAndBeatsTheSubmarineInItsPen) {
    constexpr Vec2 afloat_in_the_channel{40, 152};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {16, 5}, afloat_in_the_channel},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.water_level = 2;
                      });
    sitting.follow(drowned_hall_to_pen());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{17, 5}));
    EXPECT_EQ(sitting.pilot.player().vehicle, vehicle_kind::submarine);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_009") && sitting.pilot.has_seen("qu_boss2_ending"));
    EXPECT_FALSE(sitting.game().exists<obj_boss2_sub>());
    EXPECT_FALSE(sitting.game().at_point<obj_wall>({296, 88})) << "the way on is open";
}

TEST(WayOn, DrainsTheLastTierTakesTheSpinJumpAndMeetsTheMouse) {
    constexpr Vec2 afloat_by_the_rock{40, 88};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {18, 5}, afloat_by_the_rock},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.water_level = 2;
                      });
    sitting.follow(pen_to_den());

    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_TRUE(progress.can(ability::spin_jump));
    EXPECT_TRUE(sitting.pilot.has_seen("qu_040"));
}

}  // namespace
}  // namespace walkthrough
