// The hollow: the opening on foot and in the suit as far as the console, and the way back to
// the wreck for the decoder.

#include "walkthrough/route.h"

namespace walkthrough {

using maps::hollow;
using maps::sorting_hall;

// clang-format off

Route road_to_the_console() {
    // start_game() makes this a road that can only come first. The item taken in 1108 comes before
    // the first blast_through_to(), and the legs after it rely on rockets. Falls are written as
    // walks: row 14 of 1008 is row 2 of 1009, twelve rows to a room. The suit waits in 1011 while
    // the cat swims through 0911 and comes back above for the item, so board_suit() has to be in
    // that same room. Several rooms have more than one leg, because a leg covers one pass through
    // a room and not the whole room.
    return {
        // On foot.
        {hollow, "0808", {start_game(), walk_to(17, 11)}},
        {hollow, "0908", {jump_to(5, 10), jump_to(7, 9), jump_to(9, 7), walk_to(12, 10), walk_to(14, 12)}},
        {hollow, "0909", {walk_to(16, 2), walk_to(14, 4), walk_to(11, 6), walk_to(7, 10), walk_to(2, 9)}},
        {hollow, "0809", {walk_into_scene("qu_004", 12), jump_to(3, 9)}},
        {hollow, "0709", {walk_to(12, 10), jump_to(9, 4)}},
        {hollow, "0710", {walk_to(2, 9), walk_to(17, 11)}},
        {hollow, "0810", {walk_to(6, 11), use_station()}},

        // The gun, and the way to the rockets.
        {hollow, "0910", {shoot_through_to(9, 11), jump_to(11.5, 9), shoot_until_clear(), jump_to(16, 9), jump_to(18, 8)}},
        {hollow, "1010", {walk_to(8, 11), walk_to(18, 10)}},
        {hollow, "1110", {jump_to(2.5, 8), jump_to(5, 6), walk_to(12.3, 8), jump_to(17, 10)}},
        {hollow, "1210", {walk_to(9, 11), walk_to(13, 9), jump_to(14.5, 8), walk_to(17, 9)}},
        {hollow, "1310", {walk_to(10, 10), jump_to(13.5, 9), rise_to(5), walk_to(10, 5), jump_to(8, 3), jump_to(11, 1)}},
        {hollow, "1309", {jump_to(14, 11), jump_to(10, 9), jump_to(15, 7)}},
        {hollow, "1409", {walk_to(2, 7), use_station(), walk_to(2, 7)}},
        {hollow, "1309", {walk_to(15, 7), jump_to(12, 5), jump_to(8, 3), jump_to(4, 1)}},
        {hollow, "1308", {jump_to(8.5, 11), rise_to(6), jump_to(4, 6)}},
        {hollow, "1208", {walk_to(16, 6), jump_to(10.5, 7), jump_to(5.5, 8), walk_to(2, 10)}},
        {hollow, "1108", {walk_to(16, 10), jump_to(14, 9), jump_to(12, 8), take_item()}},

        // Rock, a lock room, and the heart.
        {hollow, "1108", {blast_through_to(0.5, 10)}},
        {hollow, "1008", {walk_to(12, 10), blast_down_to(10.5, 14)}},
        {hollow, "1009", {walk_to(14, 4), walk_to(9, 6), walk_to(6, 9), shoot_until_clear(), walk_to(16, 10)}},
        {hollow, "1109", {walk_to(3, 10), shoot_until_clear(), walk_to(16, 10)}},
        {hollow, "1209", {jump_to(10.5, 8), jump_to(7, 6), walk_into_scene("qu_log_4", 6.5), jump_to(10.5, 8), walk_to(12.5, 10)}},
        {hollow, "1210", {walk_to(15, 8), jump_to(11, 6), blast_through_to(7, 6), take_item(), walk_to(11, 6), jump_to(14.5, 8)}},

        // Down the well, and the cat's cartridge.
        {hollow, "1310", {walk_to(3, 10), blast_down_to(7, 14)}},
        {hollow, "1311", {walk_to(5, 8), walk_to(2, 10)}},
        {hollow, "1211", {walk_to(16, 10), shoot_until_clear(), walk_to(5, 11), jump_to(1, 9)}},
        {hollow, "1111", {walk_to(17, 9), walk_to(8, 11), jump_to(1, 9)}},
        {hollow, "1011", {walk_to(14, 10), leave_suit(), jump_to(6, 10)}},
        {hollow, "0911", {walk_to(17, 10), jump_to(15, 9), swim_to(13, 10), swim_to(7, 10), swim_to(4, 9), jump_to(3, 9)}},
        {hollow, "0911", {jump_to(5.5, 4), jump_to(10, 4), jump_to(15, 4)}},
        {hollow, "1011", {walk_to(5, 4), take_item(), walk_to(12, 10), board_suit()}},

        // The walker.
        {hollow, "1012", {walk_to(9.5, 3), walk_to(12.5, 9), walk_to(16, 11)}},
        {hollow, "1112", {shoot_through_to(16, 11)}},
        {hollow, "1212", {walk_to(3, 11), use_station(), shoot_through_to(18, 11)}},
        {hollow, "1312", {beat_walker()}},
        {hollow, "1412", {walk_to(1, 11), ride_elevator_to(sorting_hall)}},

        // The console.
        {sorting_hall, "1206", {walk_to(13, 11)}},
        {sorting_hall, "1207", {walk_to(16, 3), walk_to(9, 11), use_station()}},
        {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(8, 10), walk_into_scene("qu_bigpc_notclear", 12.5)}},
    };
}

// The last three rooms of road_to_the_console, taken backwards. Where that road walks off ledges
// and falls, this one has to jump from ledge to ledge: the drop in 1207 from row 3 to row 11
// becomes five jumps.
Route console_to_hollow() {
    return {
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7), jump_to(4.5, 5), jump_to(2, 3)}},
        {sorting_hall, "1207", {jump_to(4, 11), jump_to(10.5, 9), jump_to(12.5, 7), jump_to(14.5, 5), jump_to(16, 3)}},
        {sorting_hall, "1206", {jump_to(13, 11), ride_elevator_to(hollow)}},
    };
}

// Undoes the lower part of road_to_the_console, from the walker's room back to the foot of the
// well, but stays in the suit through 1011. 1112 is shot through in this direction as well. It
// ends on row 6 of 1311, where well_to_wreck sets out.
Route elevator_to_well() {
    return {
        {hollow, "1312", {walk_to(9, 11)}},
        {hollow, "1212", {walk_to(16, 11), use_station()}},
        {hollow, "1112", {shoot_through_to(2, 11)}},
        {hollow, "1012", {jump_to(12.5, 9), jump_to(10, 7), walk_to(7.5, 7), jump_to(5, 5), jump_to(9.5, 3)}},
        {hollow, "1011", {jump_to(11, 11), walk_to(17, 9)}},
        {hollow, "1111", {walk_to(10, 11), jump_to(17, 9)}},
        {hollow, "1211", {walk_to(2, 9), shoot_until_clear(), walk_to(17, 10)}},
        {hollow, "1311", {jump_to(4.5, 8), jump_to(8, 6)}},
    };
}

// A round trip that begins and ends in 1412, with the item of 1411 in the middle. The way back is
// a fall: row 18 of 1411 is row 6 of 1412, the very place at column 16.5 from which the cat went
// up.
Route elevator_to_the_chimney_and_back() {
    return {
        {hollow, "1412", {walk_to(11, 11), spin_to(13, 6), shoot_through_to(16.5, 6)}},
        {hollow, "1411", {spin_to(15, 11), spin_to(17, 8), spin_to(15, 5), take_item(), walk_to(17, 8), walk_to(15, 11), walk_to(16.5, 18)}},
        {hollow, "1412", {shoot_through_to(11, 11)}},
    };
}

// From 1310 to 1108 this repeats the climb of road_to_the_console, without the side trip to 1409.
// In 1008 it parts from it: the jump from column 13 to column 6 carries over column 10.5, where
// that road blasts its way down, and the rockets then open the way left on row 9.
Route well_to_wreck() {
    return {
        {hollow, "1311", {walk_to(10, 6), jump_to(12.5, 4), jump_to(9, 2), jump_to(5, 0)}},
        {hollow, "1310", {jump_to(3, 10), jump_to(9, 10), jump_to(13.5, 9), rise_to(5), walk_to(10, 5), jump_to(8, 3), jump_to(11, 1)}},
        {hollow, "1309", {jump_to(14, 11), jump_to(10, 9), jump_to(15, 7), walk_to(15, 7), jump_to(12, 5), jump_to(8, 3), jump_to(4, 1)}},
        {hollow, "1308", {jump_to(8.5, 11), rise_to(6), jump_to(4, 6)}},
        {hollow, "1208", {walk_to(16, 6), jump_to(10.5, 7), jump_to(5.5, 8), walk_to(2, 10)}},
        {hollow, "1108", {blast_through_to(0.5, 10)}},
        {hollow, "1008", {walk_to(13, 10), jump_to(6, 9), blast_through_to(1, 9)}},
        {hollow, "0908", {walk_to(17, 9), jump_to(14, 7), jump_to(9, 7), walk_to(2, 11)}},
        {hollow, "0808", {walk_to(11, 11)}},
    };
}

// Expects the cat near column 11 on the floor of 0808, where both well_to_wreck and
// gatehouse_to_wreck stop. It spins up through 0807 to the item in 0806, then falls back by way of
// the same ledges and ends about where it began, ready for wreck_to_the_console.
Route through_the_wreck() {
    return {
        {hollow, "0808", {spin_to(7, 6)}},
        {hollow, "0807", {spin_to(12, 11), jump_to(9, 11), walk_into_scene("qu_log_6", 7.5), jump_to(12, 11), spin_to(13, 7), spin_to(11, 4)}},
        {hollow, "0806", {spin_to(9, 11), take_item()}},
        {hollow, "0807", {walk_to(10.5, 4), walk_to(14, 7), walk_to(12, 11)}},
        {hollow, "0808", {walk_to(10.5, 11)}},
    };
}

// Takes the opening of road_to_the_console backwards, from 0710 up to 0808. What was a fall there
// is a climb or a jump here. In 0909 the last jump goes to row 0 at column 14, which is the same
// spot as row 12 of 0908, where the opening dropped in.
Route gatehouse_to_wreck() {
    return {
        {hollow, "0710", {walk_to(3, 9)}},
        {hollow, "0709", {climb_to(-1, 6), jump_to(5, 5), jump_to(7, 4), walk_to(17, 9)}},
        {hollow, "0809", {walk_to(3, 9), jump_to(15, 9)}},
        {hollow, "0909", {walk_to(13, 9), jump_to(16, 8), jump_to(11, 6), jump_to(14.5, 4), jump_to(16, 2), jump_to(14, 0)}},
        {hollow, "0908", {jump_to(12, 10), jump_to(9, 7), walk_to(2, 11)}},
        {hollow, "0808", {walk_to(11, 11)}},
    };
}

// Joins the way back from the wreck to the lower half of road_to_the_console, leaving out what is
// already done: the stations, the swim, the walker and the scene at the console.
Route wreck_to_the_console() {
    // The jump in 1008 clears column 10.5, where the first trip went down, and keeps the road on
    // the upper level. From 1308 it falls, and in 1310 it drops through the floor at column 12
    // instead of riding. Some legs aim into the next room: row 15 of 1011 is row 3 of 1012, and
    // row 15 of 1207 is row 3 of 1208, so the following leg starts from where the fall ends.
    return {
        {hollow, "0808", {walk_to(20, 11)}},
        {hollow, "0908", {walk_to(3, 11), spin_to(9, 7), jump_to(14, 7), walk_to(17, 9), walk_to(20, 9)}},
        {hollow, "1008", {walk_to(5, 9), jump_to(13.5, 10), walk_to(20, 10)}},
        {hollow, "1108", {walk_to(20, 10)}},
        {hollow, "1208", {jump_to(5.5, 8), jump_to(10.5, 7), jump_to(16, 6), walk_to(20, 6)}},
        {hollow, "1308", {walk_to(6.5, 15)}},
        {hollow, "1309", {walk_to(11.5, 5), walk_to(10, 9), walk_to(12.5, 13)}},
        {hollow, "1310", {drop_through_to(12, 5), walk_to(15, 10), walk_to(9, 10), walk_to(7, 14)}},
        {hollow, "1311", {walk_to(5, 8), walk_to(2, 10)}},
        {hollow, "1211", {walk_to(16, 10), walk_to(5, 11), jump_to(1, 9)}},
        {hollow, "1111", {walk_to(17, 9), walk_to(8, 11), jump_to(1, 9)}},
        {hollow, "1011", {walk_to(9.5, 15)}},
        {hollow, "1012", {walk_to(12.5, 9), walk_to(16, 11)}},
        {hollow, "1112", {shoot_through_to(16, 11)}},
        {hollow, "1212", {walk_to(3, 11), shoot_through_to(18, 11)}},
        {hollow, "1312", {walk_to(20, 11)}},
        {hollow, "1412", {walk_to(1, 11), ride_elevator_to(sorting_hall)}},
        {sorting_hall, "1206", {walk_to(13, 11)}},
        {sorting_hall, "1207", {walk_to(16, 3), walk_to(2, 15)}},
        {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(8, 10)}},
    };
}

// clang-format on

}  // namespace walkthrough
