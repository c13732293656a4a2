// The cisterns: the pumps, the submarine, the mouse's den, the column and the ferry.

#include "walkthrough/route.h"

namespace walkthrough {

using maps::cisterns;
using maps::sorting_hall;

// clang-format off

Route console_to_first_pump() {
    // The first two digits of a room's name count rooms to the right, the last two count them
    // downwards, so 1205 lies right of 1105. The suit stays near column 3 of 1105 while the cat
    // sails off to the treadmill in 1205, and the cat has to come back to column 3 for
    // board_suit() before the walk to the station in 1305. The second pump is also reached without
    // the suit, which is left in 1405.
    return {
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7)}},
        {sorting_hall, "1108", {walk_to(15, 7), walk_to(9, 11), ride_elevator_to(cisterns)}},
        {cisterns, "1005", {walk_to(11, 10), jump_to(15, 8)}},
        {cisterns, "1105", {walk_to(3, 8), leave_suit(1), board_sub(), sail_to(12, 9), leave_sub(), jump_to(16, 8)}},
        {cisterns, "1205", {walk_into_scene("qu_010", 3), run_treadmill()}},
        {cisterns, "1105", {walk_to(15, 8), walk_to(9, 11), jump_to(5, 10), jump_to(3, 8), board_suit()}},
        {cisterns, "1105", {walk_to(9, 11), jump_to(13, 10), jump_to(16, 8)}},
        {cisterns, "1205", {walk_to(8, 8), walk_to(14, 11)}},
        {cisterns, "1305", {walk_to(4, 11), use_station()}},

        // The second pump, over the channel.
        {cisterns, "1405", {walk_to(2, 11), leave_suit(1), jump_to(4, 9), board_sub(), sail_to(17, 10)}},
        {cisterns, "1505", {sail_to(1.5, 8), leave_sub(), jump_to(3, 7), run_treadmill()}},
    };
}

// Goes on from 1505, where console_to_first_pump ends at the treadmill.
Route second_pump_to_landing() {
    return {
        {cisterns, "1505", {walk_to(16, 11)}},
        {cisterns, "1605", {walk_to(1, 11), jump_to(4, 9), walk_into_scene("qu_log_0", 6.5), use_station()}},
    };
}

// Leaves the suit in 1705 and ends with the cat still in the submarine, heading out of 1905.
// pen_to_den sails on from there, and den_to_hub comes back to 1705 for the suit.
Route landing_to_pen() {
    return {
        {cisterns, "1605", {walk_to(18, 9)}},
        {cisterns, "1705", {walk_to(3, 9), leave_suit(1), board_sub(), sail_through(18, 9, 10)}},
        {cisterns, "1805", {sail_to(9, 9), sail_to(13, 6), sail_through(16, 5, 6)}},
        {cisterns, "1905", {sail_through(1, 5, 6), beat_submarine(), sail_to(9, 5), sail_through(15, 5, 6)}},
    };
}

Route pen_to_den() {
    // The first two goals steer the submarine that landing_to_pen boarded. From leave_sub() on the
    // cat is on foot.
    return {
        {cisterns, "2005", {sail_through(0.5, 5, 6), sail_to(3, 5), leave_sub(), jump_to(6, 4), walk_to(11, 7), run_treadmill()}},
        {cisterns, "2105", {walk_to(2, 7), take_item()}},
        {cisterns, "2205", {walk_to(2, 7), walk_into_scene("qu_040", 9)}},
    };
}

// The way back to 1705 is made on foot, since the submarine was left in 2005. board_suit() there
// takes up the suit that landing_to_pen left, and the rest is done in it.
Route den_to_hub() {
    return {
        {cisterns, "2205", {climb_to(-1, 6), walk_to(3, 7), walk_to(-1, 7)}},
        {cisterns, "2105", {walk_to(1, 7)}},
        {cisterns, "2005", {jump_to(6, 4), walk_to(3, 8), jump_to(0, 7)}},
        {cisterns, "1905", {walk_to(4, 10), jump_to(2, 9), jump_to(1, 8), jump_to(0, 7)}},
        {cisterns, "1805", {walk_to(1, 11)}},
        {cisterns, "1705", {walk_to(6, 11), jump_to(4, 9), board_suit()}},
        {cisterns, "1605", {walk_to(4, 9), walk_to(1, 11)}},
        {cisterns, "1505", {walk_to(1, 11)}},
        {cisterns, "1405", {walk_to(6, 11), jump_to(4, 9), walk_to(-1, 11)}},
        {cisterns, "1305", {walk_to(1, 11)}},
        {cisterns, "1205", {walk_to(12, 11), spin_to(8, 8), walk_to(1, 8)}},
        {cisterns, "1105", {walk_to(15, 8), walk_to(9, 11), jump_to(5, 10), spin_to(2, 8)}},
        {cisterns, "1005", {walk_to(12.5, 10), ride_elevator_to(sorting_hall)}},
    };
}

Route down_the_column_and_up_again() {
    // A room is twelve rows high, so row 45 counted from 0905 is row 9 of 0908, three rooms down
    // (45 - 36), and the fall needs no legs for the rooms between. The climb back takes a leg for
    // each room, and a negative row there leads out through the top.
    return {
        {cisterns, "1005", {walk_to(-1, 11)}},
        {cisterns, "0905", {walk_to(10, 11), walk_to(7.5, 45)}},
        {cisterns, "0908", {walk_to(6, 9), shoot_through_to(3, 9), take_item(), shoot_through_to(8, 9), spin_to(12, 6), spin_to(5, 2), spin_to(11, -2)}},
        {cisterns, "0907", {walk_to(14, 10), take_item(), walk_to(11, 10), spin_to(5, 7), spin_to(11, 4), spin_to(5, 1)}},
        {cisterns, "0906", {spin_to(11, 10), spin_to(5, 7), spin_to(11, 4), spin_to(4, -1)}},
        {cisterns, "0905", {jump_to(10, 11), walk_to(19, 11)}},
    };
}

Route up_the_ferry_and_back() {
    // The suit is left near row 10 and boarded again near row 3, so the treadmill ride between has
    // to bring it up. hop_off_treadmill() must come before the walk to it.
    return {
        {cisterns, "0905", {walk_to(10, 11), jump_to(4, 11), walk_to(-1, 11)}},
        {cisterns, "0805", {walk_to(9, 10), leave_suit(1), climb_to(-1, 4), ferry_on_treadmill(), hop_off_treadmill(1), walk_to(9, 3), board_suit(), shoot_through_to(3, 5), take_item(), shoot_through_to(5, 4), jump_to(9, 3), walk_to(13, 11), walk_to(20, 11)}},
    };
}

Route ferry_to_the_hub() {
    return {
        {cisterns, "0905", {jump_to(10, 11), walk_to(20, 11)}},
        {cisterns, "1005", {walk_to(2, 11), spin_to(12.5, 10), ride_elevator_to(sorting_hall)}},
    };
}

// clang-format on

}  // namespace walkthrough
