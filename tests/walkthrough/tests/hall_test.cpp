// The sorting hall: its curtain, its blast door and its fans' shaft.

#include <utility>

#include <gmock/gmock.h>

#include "drive/game_commands.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/stations/pickups.h"

namespace walkthrough {
namespace {

/// In the suit on the car of the cistern lift in the hall, with the three abilities and the
/// cisterns and the kilns set right.
void stand_on_the_cistern_lift_with_the_dash(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1108"), .position = {152, 160}},
        [](Progress& progress) { past_the_cisterns_and_the_kilns(progress); });
}

TEST(Walkthrough, DashesThroughTheHubsWaterCurtain) {
    constexpr double curtains_far_side = 176;
    Sitting sitting;
    stand_on_the_cistern_lift_with_the_dash(sitting);
    sitting.follow(hub_to_the_curtain());
    EXPECT_EQ(sitting.game().progress.current_room, *RoomId::parse("1507"));
    EXPECT_GT(sitting.pilot.player().x, curtains_far_side);
    EXPECT_EQ(sitting.game().run.cur_hp, sitting.game().progress.max_hp) << "the water never hit";
}

TEST(Walkthrough, TakesTheTankBehindTheBlastDoorAndGoesBackThroughTheCurtainToTheConsole) {
    Sitting sitting;
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1607"), .position = {152, 160}},
        [](Progress& progress) { past_the_three_areas(progress); });
    sitting.follow(suit_to_the_console());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.max_hp, starting_hp + 1);
    EXPECT_TRUE(progress.decoder_discovered) << "the radio dies";
    EXPECT_THAT(sitting.pilot.scenes(), testing::Contains("qu_bigpc_decoder_quest"));
}

/// Which of the hub's shaft fans run: the one under the hatch, the one under the duct.
std::pair<bool, bool> shaft_fans(Game& game) {
    constexpr double between_them = 168;
    std::pair<bool, bool> running;
    for (const Instance& fan : game.all(game.types().named("obj_wall12")->kind)) {
        (fan.x < between_them ? running.first : running.second) =
            static_cast<const ACTOR&>(fan).frame_speed > 0.5;
    }
    return running;
}

TEST(WayOn, TheHubFanShaftTakesTheCatUpTurnedOneWayAndDownTurnedTheOtherAndResetsOnReturn) {
    constexpr std::pair placed{false, true};
    constexpr double duct_foot = 160;
    constexpr double room_height = 192;
    constexpr int held_back_for = 600;
    constexpr Vec2 in_the_lower_room{232, 168};
    constexpr Vec2 parked_below{88, 152};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {14, 6}, in_the_lower_room},
                      [&](Progress& progress) {
                          park_the_suit(progress, maps::sorting_hall, {14, 7}, parked_below);
                      });
    EXPECT_EQ(shaft_fans(sitting.game()), placed);
    Game& game = sitting.game();
    EXPECT_FALSE(game.exists<obj_orb>()) << "nothing to take in the watched rooms";
    int terminals = 0;
    for ([[maybe_unused]] const Instance& terminal :
         game.all(game.types().named("obj_info_console")->kind)) {
        ++terminals;
    }
    EXPECT_EQ(terminals, 0) << "nor anything to read";

    // Up the duct on its draught; the plate turns the fans, and the other lifts the cat out.
    sitting.follow(
        {{maps::sorting_hall,
          "1406",
          {walk_to(12, 11), walk_to(8, 6), tread_plate(), ride_the_draught(9, 1), climb_to(1, -1)}},
         {maps::sorting_hall, "1405", {walk_to(6, 11), take_item()}}});
    EXPECT_TRUE(sitting.pilot.has_seen("qu_037")) << "the stray signal at the first press";
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);

    // Back in by the hatch, the fans stand as placed: the duct's draught holds the cat up.
    sitting.follow({{maps::sorting_hall, "1405", {walk_to(9, 18)}}});
    ASSERT_EQ(sitting.game().progress.current_room, (RoomId{14, 6}));
    EXPECT_EQ(shaft_fans(sitting.game()), placed) << "as placed again";
    Goal down_the_duct = walk_to(11, 11);
    down_the_duct.patience = held_back_for;
    EXPECT_THROW(sitting.follow({{maps::sorting_hall, "1406", {down_the_duct}}}), Stuck);
    EXPECT_LT(sitting.game().first<obj_player>()->y, duct_foot);

    // Turned again, the same way takes the cat down to the hall and its suit.
    sitting.follow({{maps::sorting_hall,
                     "1406",
                     {walk_to(8, 6), tread_plate(), walk_to(11, 11), walk_to(7, 23)}}});
    EXPECT_GT(sitting.game().first<obj_player>()->y, room_height) << "down in the crawler hall";
}

TEST(WayOn, LeadsTheCatFromTheGalleryUpTheChutesToTheLookoutsStation) {
    constexpr Vec2 under_the_roof{200, 168};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {13, 7}, under_the_roof},
                      [](Progress& progress) { progress.hassuit = true; });
    sitting.follow(
        {{maps::sorting_hall, "1307", {walk_to(14, 11), jump_to(11, 7), climb_to(1, -1)}},
         {maps::sorting_hall, "1306", {climb_to(-1, -1)}},
         {maps::sorting_hall, "1305", {climb_to(-1, 8), use_station()}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 5}));
}

TEST(WayOn, ClimbsTheCatFromTheCrawlerHallUpTheFanShaftToItsHealthAndBackToTheSuit) {
    constexpr Vec2 past_the_gallerys_terminal{200, 164};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {13, 7}, past_the_gallerys_terminal},
                      in_the_suit_with_rockets);
    Route road{{maps::sorting_hall, "1307", {walk_to(20, 11)}}};
    for (Leg& leg : up_the_fan_shaft_to_its_health_and_back()) road.push_back(std::move(leg));
    sitting.follow(road);
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{15, 7})) << "on toward the curtain";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

}  // namespace
}  // namespace walkthrough
