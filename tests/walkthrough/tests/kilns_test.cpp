// The kilns, hot and cooled, the hot-boys and the crab.

#include <functional>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/game_commands.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/doors/lock_door.h"
#include "world/services.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

/// In the suit, with its rockets, at the foot of the kilns' shaft.
void land_in_the_kilns(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse("1006"), .position = {232, 160}},
                      [](Progress& progress) {
                          // Both fields are assigned outright, so the suit starts with rockets as
                          // its one ability; the dash, which other tests here set by hand, is not
                          // part of this start.
                          progress.hassuit = true;
                          progress.abilities = ability::rockets;
                      });
}

/// In the suit, with its rockets, on the car of the cistern lift in the hall.
void stand_by_the_kilns_lift(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1108"), .position = {152, 160}},
        in_the_suit_with_rockets);
}

TEST(Walkthrough, RidesFromTheHubDownToTheKilns) {
    Sitting sitting;
    stand_by_the_kilns_lift(sitting);
    sitting.follow(hub_to_kilns());
    EXPECT_EQ(current_map(sitting.game()), maps::kilns);
}

TEST(Walkthrough, TakesTheKilnsFromTheirShaftPastBothHotboys) {
    Sitting sitting;
    land_in_the_kilns(sitting);
    sitting.follow(kilns_from_the_shaft());
    // ElementsAre wants the whole list in this order, so a scene that is left out, played twice or
    // added on the way fails the test.
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031"));
    EXPECT_EQ(sitting.game().progress.flows_cleared, 2);
}

/// In the suit with its rockets and the dash, somewhere in the kilns past both hot-boys, and then
/// what `also` changes.
void stand_in_the_kilns(Sitting& sitting, std::string_view room, Vec2 at,
                        const std::function<void(Progress&)>& also = {}) {
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse(room), .position = at},
                      [&](Progress& progress) {
                          // These three stand for the state past both hot-boys; the count of two
                          // is the one that the test of the road from the shaft ends with. They
                          // are set before the caller's changes, so a caller can override any of
                          // them.
                          progress.hassuit = true;
                          progress.abilities = ability::rockets | ability::dash;
                          progress.flows_cleared = 2;
                          // The default argument is an empty std::function, which tests false
                          // here; calling it without this check would throw
                          // std::bad_function_call.
                          if (also) also(progress);
                      });
}

TEST(Walkthrough, GoesRoundTheBellowsToTheStoreAndUpTheirLiftToTheFireballPit) {
    Sitting sitting;
    stand_in_the_kilns(sitting, "1406", {152, 160});
    sitting.follow(office_round_the_bellows());
    EXPECT_EQ(sitting.game().progress.current_room.text(), "1408");

    // Play starts again on the same sitting, so the ride up the lift begins at its own spot, with
    // suit, abilities and flows set anew, and does not lean on where the walk round the bellows
    // ended.
    stand_in_the_kilns(sitting, "1708", {216, 144});
    sitting.follow(up_the_bellows_lift());
    EXPECT_EQ(sitting.game().progress.current_room.text(), "1706");
}

TEST(Walkthrough, StepsOffTheLiftIntoTheColdKilnsAndBack) {
    Sitting sitting;
    stand_in_the_kilns(sitting, "0807", {160, 150}, [](Progress& progress) {
        progress.vehicle = vehicle_kind::suit;
        progress.lava_cooled = true;
    });
    sitting.follow(round_the_cold_kilns());
    // The round ends in the room where it began. That the road between was walked shows in follow
    // returning at all, since a goal that can't be reached throws Stuck.
    EXPECT_EQ(sitting.game().progress.current_room.text(), "0807");
}

TEST(Walkthrough, TakesTheKilnsFromTheHubPastTheCrabAndTheHotTubesAndBack) {
    Sitting sitting;
    stand_by_the_kilns_lift(sitting);
    sitting.follow(kilns_from_the_hub());
    // The six scenes of the road from the shaft come second to seventh here, after the one of the
    // way down and before those of the dash, the crab and the way back. The main road's test of
    // the kilns expects the same twelve.
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_012", "qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031",
                            "qu_015", "qu_dash", "qu_020", "qu_boss3_ending", "qu_029"));
    EXPECT_TRUE(sitting.game().progress.can(ability::dash));
    EXPECT_TRUE(sitting.game().progress.lava_cooled);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(Walkthrough, BeatsTheCrabInItsKiln) {
    Sitting sitting;
    stand_in_the_kilns(sitting, "1108", {24, 116});
    // Column -2 lies beyond the room's left edge, so the walk carries the suit out of room 11,8
    // into 10,8, where the next leg takes up the fight.
    sitting.follow({{maps::kilns, "1108", {walk_to(-2, 8)}}, {maps::kilns, "1008", {beat_crab()}}});
    EXPECT_EQ(get_room_state(sitting.game()), RoomState::cleared);
    EXPECT_FALSE(sitting.game().exists<obj_door1_U>());
}

TEST(Walkthrough, GoesOnInTheKilnsFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(kilns_from_the_hub, stand_by_the_kilns_lift);
    // A lower bound lets the road gain saves without a change here, yet still fails if the saves
    // are no longer found and loaded.
    EXPECT_GE(loads, 6);
    EXPECT_TRUE(sitting->game().progress.lava_cooled);
    EXPECT_EQ(current_map(sitting->game()), maps::sorting_hall);
}

TEST(WayOn, SpinsFromTheKilnsStoresAltarToTheCartridgeOnItsHighShelf) {
    constexpr Vec2 by_the_stores_door{200, 150};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::kilns, {16, 8}, by_the_stores_door},
                      [](Progress& progress) {
                          past_the_cisterns_and_the_kilns(progress);
                          // Set after the helper, so that two flows stand cleared whatever it
                          // leaves in the count.
                          progress.flows_cleared = 2;
                      });
    sitting.follow(up_to_the_stores_high_shelf());
    EXPECT_EQ(sitting.game().progress.items_collected, 2) << "the cooler and the cartridge";
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{14, 8}));
}

}  // namespace
}  // namespace walkthrough
