// The flues: the cat alone, the fan gates, the chase and the vent boss.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bosses/vent/vent_boss.h"
#include "drive/game_commands.h"
#include "player/services.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/breakable/rock.h"
#include "world/services.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

/// The cat on foot at the foot of the flues' shaft.
void land_in_the_flues(Sitting& sitting) {
    // RoomId::parse gives a result that may be empty and is dereferenced unchecked, so the name
    // must be well formed; "1006" stands for column 10, row 6.
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1006"), .position = {120, 160}},
                      [](Progress& progress) { progress.hassuit = true; });
}

TEST(Walkthrough, TakesTheFluesFromTheirShaftThroughTheFirstVentAndTheChase) {
    Sitting sitting;
    land_in_the_flues(sitting);
    sitting.follow(flues_from_the_shaft());
    // ElementsAre wants the whole list in this order, so a scene that is missing, extra or played
    // early fails the test, which a row of has_seen checks would not catch.
    EXPECT_THAT(sitting.pilot.scenes(), ElementsAre("qu_log_3", "qu_025", "qu_024", "qu_036"));
    EXPECT_EQ(sitting.game().progress.vents_cleared, 1);
    EXPECT_TRUE(sitting.game().progress.spikewall_complete_0);
}

void behind_the_curtain(Sitting& sitting) {
    // The game's commands go onto the driver first, because the pilot's flues_start on the next
    // line is one that the driver must know.
    drive::add_game_commands(sitting.driver);
    sitting.pilot.command(flues_start);
}

TEST(Walkthrough, TakesTheFluesFromTheHubThroughEveryVentAndTheVentBossAndBack) {
    Sitting sitting;
    behind_the_curtain(sitting);
    sitting.follow(flues_road());

    // The four scenes of the shorter road appear here in the same order, after qu_026, which comes
    // before the shaft on the way from the hub.
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_026", "qu_log_3", "qu_025", "qu_024", "qu_036", "qu_ventboss_intro",
                            "qu_ventboss_outro", "qu_042", "qu_032", "qu_037"));
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.vents_cleared, 3);
    EXPECT_TRUE(progress.spikewall_complete_0);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(Walkthrough, PrintsTheFluesRoadAsAScriptThatTheDriverReplays) {
    Sitting sitting;
    behind_the_curtain(sitting);
    sitting.follow(flues_road());

    // Runs two programs through a shell, the first one's script piped into the second. The quotes
    // keep a path with spaces in one piece.
    const std::string replayed =
        output_of(fmt::format("'{}' 1 flues | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    // The replay must print nothing but its state as JSON, or the parse throws. The whole states
    // are compared, so play has to be repeatable: a value in them that varied from run to run
    // would fail this.
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

/// From the station over the vent boss's arena, with two vents clear.
void above_the_vent_boss(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1710"), .position = {104, 96}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vents_cleared = 2;
                      });
}

Route into_the_vent_boss() {
    Route road = second_vent_to_the_boss();
    // Drops the legs before the first one in 1710, where above_the_vent_boss starts, and keeps
    // that leg and all after it. If the road had no leg there, find would return the end and the
    // whole road would be erased.
    road.erase(road.begin(), std::ranges::find(road, "1710", &Leg::room));
    return road;
}

TEST(Walkthrough, BeatsTheVentBossAfterADeathInTheMiddleOfTheFight) {
    Sitting sitting;
    above_the_vent_boss(sitting);
    Journey journey(sitting.pilot, into_the_vent_boss());
    // Keeps the blow to one. The boss loses health again in the second try, and without the flag
    // the cat would be struck down then too.
    bool struck = false;
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        const auto* boss = sitting.game().first<obj_boss_vent>();
        auto* player = sitting.game().first<obj_player>();
        // The boss and the player are tested for null before use, as either may be absent in a
        // frame. Health below the maximum puts the death in the middle of the fight, and a player
        // who is not vulnerable is left until a later frame.
        if (!struck && boss && boss->hp < boss->hp_max && player && player->vulnerable()) {
            struck = true;
            player_take_final_hit(*player);
        }
    };
    journey.follow();
    // Read with the count below it: the blow was dealt, and it was the one death of the journey.
    EXPECT_TRUE(struck);
    EXPECT_EQ(journey.deaths(), 1);
    EXPECT_FALSE(sitting.game().exists<obj_boss_vent>());
    EXPECT_TRUE(sitting.pilot.has_seen("qu_ventboss_outro"));
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{16, 11})) << "out by the bridge";
}

/// Which of the fan puzzle's two fans run: the one on the left, the one on the right.
std::pair<bool, bool> puzzle_fans(Game& game) {
    // Both start out false, so a side without a fan reads as stopped.
    std::pair<bool, bool> running;
    // The kind is looked up by its name. A fan left of x 152 sets the first flag and any other the
    // second, and a frame speed of 0.5 or less counts as standing still. With two fans on one side
    // the later would overwrite the earlier.
    for (const Instance& fan : game.all(game.types().named("obj_wall12_nocollider")->kind)) {
        (fan.x < 152 ? running.first : running.second) =
            static_cast<const ACTOR&>(fan).frame_speed > 0.5;
    }
    return running;
}

TEST(WayOn, TheFluesFanPuzzleLetsTheCatThroughFromEitherSideAndResetsOnReturn) {
    // As the room is built, the left fan stands still and the right one runs.
    constexpr std::pair placed{false, true};
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1412"), .position = {264, 100}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vents_cleared = 3;
                      });
    EXPECT_EQ(puzzle_fans(sitting.game()), placed);

    // From the right the plate turns the fans, and the left one lifts the cat out.
    Route from_the_right = third_vent_and_home();
    // Cuts the road home down to its first leg in 1412: the legs before it are erased, then resize
    // drops those after it. The road must have such a leg, or resize would add a blank one to an
    // empty road.
    from_the_right.erase(from_the_right.begin(),
                         std::ranges::find(from_the_right, "1412", &Leg::room));
    from_the_right.resize(1);
    sitting.follow(from_the_right);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 12}));

    // The cat is now in 13,12, and walking past its right edge enters 1412 again, which must bring
    // back the fans as they were before the plate was trodden.
    sitting.follow({{maps::flues, "1312", {walk_to(20, 5)}}});
    EXPECT_EQ(puzzle_fans(sitting.game()), placed) << "as placed again";

    // From the left the way is open as they stand: down, and up on the right-hand draught.
    sitting.follow(
        {{maps::flues, "1412", {walk_to(4, 11), walk_to(11, 11), climb_to(1, 6), walk_to(20, 7)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{15, 12}));
}

/// A fan gate of the flues: where the cat stands before it, the way through, and how many vents
/// stop its fan.
struct FanGate {
    std::string_view room;
    Vec2 before;
    Leg through;
    // The smallest number of clear vents that lets the cat through.
    int vents;
};

TEST(WayOn, EachFanGateOfTheFluesHoldsTheCatBackUntilItsVentIsClear) {
    const std::vector<FanGate> gates{
        {"1307", {152, 88}, {maps::flues, "1307", {walk_to(14, 9), walk_to(7, 23)}}, 1},
        {"1709", {200, 88}, {maps::flues, "1709", {walk_to(9, 8), walk_to(16, 11)}}, 2},
        {"1511", {280, 168}, {maps::flues, "1511", {walk_to(6, 20)}}, 3},
    };
    for (const FanGate& gate : gates) {
        // Tries both sides of the limit: the gate in 1511 is tried with 2 vents clear, which must
        // hold, and with 3, which must let him by.
        for (const int vents : {gate.vents - 1, gate.vents}) {
            SCOPED_TRACE(testing::Message() << gate.room << " with " << vents << " vents clear");
            // A new sitting for each try, so that an attempt which got stuck leaves nothing behind
            // for the next.
            Sitting sitting;
            drive::start_play(
                sitting.driver,
                {.map = maps::flues, .room = *RoomId::parse(gate.room), .position = gate.before},
                [&](Progress& progress) {
                    progress.hassuit = true;
                    progress.vents_cleared = vents;
                });
            const auto pass = [&] { sitting.follow({gate.through}); };
            if (vents < gate.vents) {
                // Being held back shows as the pilot giving up with Stuck; any other exception, or
                // none, fails the check.
                EXPECT_THROW(pass(), Stuck);
            } else {
                EXPECT_NO_THROW(pass());
            }
        }
    }
}

TEST(Walkthrough, GoesOnInTheFluesFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(flues_road, behind_the_curtain);
    // A lower bound on the saves taken up again, so the test cannot pass by loading none or just a
    // few.
    EXPECT_GE(loads, 6);
    EXPECT_EQ(sitting->game().progress.vents_cleared, 3);
    EXPECT_TRUE(sitting->pilot.in_suit());
}

TEST(WayOn, BreaksEachFluesPlateFromItsTurretAndLeadsTheCatOnThroughIt) {
    struct Plate {
        std::string what;
        drive::StartPoint beside_the_turret;
        bool chased;
        Route way_on;
        int max_hp;
        RoomId reached;
    };
    const std::vector<Plate> plates{
        {"up past the fan room's plate to the health upgrade",
         {maps::flues, {15, 7}, {168, 136}},
         false,
         {{maps::flues,
           "1507",
           {walk_to(14, 8), jump_to(16.5, 7), jump_to(12.5, 5), jump_to(4, 3), take_item()}}},
         starting_hp + 1,
         {15, 7}},
        {"up through the station hall's ceiling and back round the chase",
         {maps::flues, {17, 8}, {120, 168}},
         true,
         {{maps::flues, "1708", {walk_to(13.5, 11), jump_to(14, 9), climb_to(1, -8)}},
          {maps::flues, "1707", {walk_to(-1, 5)}}},
         starting_hp,
         {16, 7}},
    };
    for (const Plate& plate : plates) {
        SCOPED_TRACE(plate.what);
        Sitting sitting;
        drive::start_play(sitting.driver, plate.beside_the_turret, [&](Progress& progress) {
            progress.hassuit = true;
            progress.spikewall_complete_0 = plate.chased;
        });
        // Counts the wall cells in the current room, so both counts must be taken in the turret's
        // room, before the way on leads out of it.
        const auto plate_cells = [&] { return sitting.game().count<obj_wall2>(); };
        const int whole = plate_cells();
        // The turret stands in the room where the way on begins, so that leg's room serves for the
        // shooting too. The view stays valid because the plates outlive the loop.
        const std::string_view room = plate.way_on.front().room;
        // The turret is left within this leg, as the way on is walked on foot.
        sitting.follow({{maps::flues, room, {board_turret(), fire_turret(2), leave_turret()}}});
        // Asks for fewer cells and not for none; whether the gap is wide enough is shown by
        // walking the way on.
        EXPECT_LT(plate_cells(), whole);
        sitting.follow(plate.way_on);
        EXPECT_EQ(sitting.game().progress.max_hp, plate.max_hp);
        // For the second plate, climbing to row -8 in 1708 reaches row 4 of 1707 above, and
        // walking to column -1 there leaves to the left, into 16,7. The first way ends in the
        // turret's own room.
        EXPECT_EQ(sitting.game().progress.current_room, plate.reached);
    }
}

TEST(WayOn, TakesEachCartridgeOffTheFluesWayHomeOnFootAndGoesOnHome) {
    struct Trip {
        std::string what;
        Route road;
        drive::StartPoint from;
        // Becomes the cat's whole set of abilities, so the climb to the ledge is made with the
        // dash alone and cannot lean on a spin jump.
        int moves;
        RoomId next;
    };
    // Where the way home comes into each room.
    constexpr Vec2 into_the_store{280, 72};
    constexpr Vec2 into_the_last_gate{280, 168};
    Route pit = down_to_the_cartridge_in_the_pit();
    // One more leg than the detour has, to show that it ends where the way home can be taken up:
    // column -1 in 1312 leads out into 12,12, as the ledge's extra leg leads from 1512 into 14,12.
    pit.push_back({maps::flues, "1312", {walk_to(-1, 11)}});
    Route ledge = up_to_the_cartridge_over_the_last_gate();
    ledge.push_back({maps::flues, "1512", {walk_to(-1, 7)}});
    const std::vector<Trip> trips{
        {"down past the still fan to the pit, out by a spin",
         pit,
         {maps::flues, {13, 12}, into_the_store},
         ability::spin_jump,
         {12, 12}},
        {"up the wall to the ledge over the last gate, without the spin jump",
         ledge,
         {maps::flues, {15, 11}, into_the_last_gate},
         ability::dash,
         {14, 12}},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.what);
        Sitting sitting;
        drive::start_play(sitting.driver, trip.from, [&](Progress& progress) {
            progress.hassuit = true;
            // With all three vents clear, the last gate's fan is stopped.
            progress.vents_cleared = 3;
            progress.abilities = trip.moves;
        });
        sitting.follow(trip.road);
        EXPECT_EQ(sitting.game().progress.items_collected, 1);
        EXPECT_EQ(sitting.game().progress.current_room, trip.next) << "on along the way home";
    }
}

TEST(WayOn, LeadsTheCatFromTheFluesFanRoomPastThePlateToItsTankAndBackToTheRoad) {
    constexpr Vec2 on_the_fan_rooms_floor{150, 104};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::flues, {13, 7}, on_the_fan_rooms_floor},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          // One clear vent is what the fan gate in this room, 1307, needs to let
                          // the cat through.
                          progress.vents_cleared = 1;
                      });
    Route road = past_the_plate_to_the_tank_and_back();
    // The way through that same gate, added after the detour: row 23 is row 11 of the room below,
    // which gives 13,8.
    road.push_back({maps::flues, "1307", {walk_to(14, 9), walk_to(7, 23)}});
    sitting.follow(road);
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 8})) << "on down the road";
}

}  // namespace
}  // namespace walkthrough
