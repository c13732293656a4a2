/*
 * Rides an elevator between a top station in one map and a two-screen shaft in another. A ride
 * needs the motor switched on by landing on a floor plate, a player on the deck, and a target room
 * that exists; the tests take these away one at a time or disturb the ride midway. Arrival is
 * judged by the current map and the car having landed, and then by where the player stands and
 * whether the keys work. Saving is checked by removing the player and seeing where it returns.
 */
#include "world/stations/elevator.h"

#include "support/play.h"
#include "world/services.h"

namespace {

struct Elevators : Play {
    using Lift = obj_demo_end_elevator;

    /// The top station in map0, and a shaft of two screens in another map. The player starts on the
    /// plate.
    static std::vector<TestRoom> link(int far_map = maps::cisterns) {
        const Placed plate{"obj_info_console_button"};
        const auto target = [](int map, const char* row) {
            return std::map<std::string, std::string>{
                {"maptarget", map_name(map)}, {"roomtarget_x", "08"}, {"roomtarget_y", row}};
        };
        // The start mark is in the plate's column, two rows above it, so the opening fall already
        // presses the plate and the motor runs after the first wait. The way down targets row 03,
        // the shaft's empty upper screen, and the car lands in row 04 below.
        std::vector<TestRoom> rooms{
            {{"#..@..............#", "#.................#", "#..b..............#",
              "#######E....#######"},
             {{'b', plate}, {'E', {"obj_demo_end_elevator"}}},
             {8, 8},
             maps::hollow,
             target(far_map, "03")},
            {{}, {}, {8, 3}, far_map, {{"downopen", "1"}}},
            {{"#..b...E..........#", "###################"},
             {{'b', plate}, {'E', {"obj_demo_end_elevator", {"make_elevator_enter_only"}}}},
             {8, 4},
             far_map,
             target(maps::hollow, "08")},
        };
        rooms[2].record["upopen"] = "1";
        return rooms;
    }

    void press_plate() {
        player().move_to({60, player().y - 40});
        wait(50);
    }

    void board() {
        // Drops the player from above the middle of the five-column gap that the car fills at the
        // top station.
        player().move_to({the<Lift>().x + 32, the<Lift>().y - 30});
        wait(30);
    }

    bool lands_in(int map) {
        // Both conditions are needed: the map changes while the car is still moving, and a car at
        // rest in the departure map must not count.
        return wait_until([&] { return current_map(game()) == map && the<Lift>().landed(); }, 1000);
    }

    /// Dies, to see where the last save was made.
    bool respawns_on_deck_in(int map) {
        wait(3);
        player().remove();
        if (!wait_until([&] { return game().exists<obj_player>(); })) return false;
        wait(60);
        // Touching the car with an offset of one pixel down means standing on its deck.
        return current_map(game()) == map && player().touching<Lift>(0, 1) && !player().blocked();
    }
};

TEST_F(Elevators, RideBetweenTwoMapsBothWaysAndSaveOnEachArrival) {
    start_in_suit(link());
    wait(50);
    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return player().x > 140; }));
    release(keys::right);
    ASSERT_TRUE(lands_in(maps::cisterns));
    // Height is measured over both screens of the shaft, so a car in the lower one has
    // screen_height added.
    EXPECT_EQ(the<Lift>().y.get(), screen_height + 168);
    EXPECT_EQ(player().bounds().bottom + 1, the<Lift>().bounds().top);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_TRUE(respawns_on_deck_in(maps::cisterns));

    press(eject_key);
    wait(30);
    EXPECT_FALSE(player().cat);

    press_plate();
    board();
    ASSERT_TRUE(lands_in(maps::hollow));
    EXPECT_EQ(the<Lift>().y.get(), 184);
    // A rider's lowest pixel is one above the deck, as on the first leg, so 175 puts the deck at
    // 176.
    EXPECT_EQ(player().bounds().bottom, 175);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_TRUE(respawns_on_deck_in(maps::hollow));
}

TEST_F(Elevators, ASecondPressStopsTheMotor) {
    start_in_suit(link());
    wait(50);
    EXPECT_TRUE(the<Lift>().running);
    // This is the second press, since the fall at the start made the first. Boarding afterwards
    // must leave the car resting.
    press_plate();
    board();
    EXPECT_EQ(the<Lift>().state, Lift::State::resting);
}

TEST_F(Elevators, TheMainConsoleHoldsItUntilTheLabIsOpen) {
    start_in_suit(link());
    // Spawned before the wait in which the player lands, so the first press meets the console and
    // starts its talk instead of the motor.
    driver.spawn("obj_main_console", {152, 136});
    wait(50);
    ASSERT_TRUE(talk_through());
    EXPECT_FALSE(the<Lift>().running);
    progress().lab_unlocked = true;
    press_plate();
    EXPECT_TRUE(the<Lift>().running);
}

TEST_F(Elevators, TheCatRidesOnlyToTheFlues) {
    for (const int map : {maps::cisterns, maps::flues}) {
        start_as_cat(link(map), [](Progress& progress) { progress.hassuit = false; });
        wait(50);
        board();
        // For the cisterns the wait has to run out without a landing; for the flues it has to
        // succeed.
        EXPECT_EQ(lands_in(map), map == maps::flues);
    }
}

TEST_F(Elevators, WithNoFloorTheBigOneLandsAtTheBottomAndWithNoStripItStays) {
    auto rooms = link();
    rooms[2].plan = {"..E", "", ""};
    rooms[2].legend['E'].obj = "obj_demo_end_elevator_big";
    start_in_suit(rooms);
    wait(50);
    board();
    ASSERT_TRUE(wait_until([&] { return current_map(game()) == maps::cisterns; }));
    wait(60);
    EXPECT_TRUE(player().under_manual_control());
    ASSERT_TRUE(lands_in(maps::cisterns));
    // With no floor row in the plan, the car stops with its lowest pixel on the last line of the
    // second screen.
    EXPECT_EQ(the<Lift>().bounds().bottom, 2 * screen_height - 1);

    // The plan for this room has no plate to press, so the motor is switched on by hand.
    the<Lift>().state = Lift::State::resting;
    the<Lift>().running = true;
    wait(30);
    EXPECT_EQ(the<Lift>().state, Lift::State::resting);
}

TEST_F(Elevators, NoneDepartsForARoomThatIsNotThere) {
    auto rooms = link();
    // None of the linked rooms is in row 20, so the car keeps its motor running but does not
    // leave, and the player keeps control.
    rooms[0].record["roomtarget_y"] = "20";
    start_in_suit(rooms);
    wait(50);
    board();
    EXPECT_TRUE(the<Lift>().running);
    EXPECT_TRUE(player().under_manual_control());
}

TEST_F(Elevators, ADashAsTheScreenSettlesDoesNotOutlastTheRide) {
    start_in_suit(link(), [](Progress& progress) { progress.abilities = ability::dash; });
    wait(50);
    board();
    ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
    ASSERT_TRUE(wait_until([&] { return !screen_is_changing(game()); }));
    // Pressed on the first frame after the screen change, when a dash could begin in the middle of
    // the ride. By landing it must be over, with the rider still on deck.
    press(dash_key);
    ASSERT_TRUE(lands_in(maps::cisterns));
    EXPECT_TRUE(player().vulnerable());
    EXPECT_TRUE(player().touching<Lift>(0, 1));
}

// The car waits beside a ledge that carries the floor plate. A rider caught over the car's edge
// comes down onto the ledge, not into it, and has the keys back once the car lands.
TEST_F(Elevators, ARiderCaughtHalfOverALedgeIsSetDownOnIt) {
    const TestRoom shaft{{"#....b............#", "#.................#", "#......U..........#",
                          "###################"},
                         {{'b', {"obj_info_console_button"}},
                          {'U', {"obj_demo_end_elevator", {"make_elevator_enter_only"}}}},
                         {8, 4},
                         maps::cisterns};
    write_maps(driver.host().files, {shaft});
    // Over the car's left edge, which is also over the plate's right end.
    drive::start_play(driver, {shaft.map, shaft.id, {112, 96}});
    ASSERT_TRUE(wait_until([&] { return the<Lift>().landed(); }));
    EXPECT_EQ(the<Lift>().bounds().bottom, screen_height - cell_size - 1);
    EXPECT_FALSE(player().blocked());
    EXPECT_TRUE(player().on_ground());
    EXPECT_FALSE(player().touching<Lift>(0, 1));
    EXPECT_TRUE(player().under_manual_control());
}

TEST_F(Elevators, ATopStationWithNoHeadroomLeavesThePlayerBelowIt) {
    // The car sits directly under the ceiling row, leaving no space for a rider on top, so the
    // player must stay free on the floor below.
    const TestRoom room{{"###################", "#.E...............#", "#.................#",
                         "#.................#", "#...@.............#", "###################"},
                        {{'E', {"obj_demo_end_elevator"}}},
                        {8, 8},
                        maps::hollow};
    start_as_cat({room});
    wait(120);
    EXPECT_FALSE(player().blocked());
    EXPECT_TRUE(player().under_manual_control());
}

}  // namespace
