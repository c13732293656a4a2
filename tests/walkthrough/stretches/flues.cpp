// The flues: the three vents and their boss, and the side trips off their road.

#include "walkthrough/route.h"

#include <cmath>

#include <fmt/format.h>

#include "player/movement.h"
#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

using maps::flues;
using maps::sorting_hall;

namespace {

/// Up a shaft too narrow to climb into from the side: under its column the cat jumps straight up
/// and spins at the top, and once above its foot it holds on to its wall on that side (1 or -1)
/// until it hangs above that row.
Goal climb_up_the_shaft(double column, int side, int foot, int row) {
    // The lambda runs after this function has returned, so it captures the numbers by value.
    return {fmt::format("climb up the shaft to row {}", row), [=](Pilot& pilot) {
                constexpr double under_it = 2;
                // The half cell turns the column's left edge into its middle: column 12 aims at
                // 12.5 cells.
                const double middle = (column + 0.5) * cell_size;
                // Rows grow downwards, so a negative way means that the row is still above the
                // cat. Only y is read here, and the column 0 is a filler.
                while (way_to(pilot, {0, row}).y < 0) {
                    const obj_player& cat = pilot.player();
                    // True once the foot row lies below the cat, which is when its wall can be
                    // held.
                    const bool inside = way_to(pilot, {column, foot}).y > 0;
                    // A spin is asked for only in the air, once the cat has stopped rising, and
                    // not while another is under way.
                    const bool may_spin = !cat.on_ground() && !cat.spinning() && cat.vspd >= 0;
                    // A jump from the floor, a jump off the wall and a spin each start with a tap.
                    // At other times the jump key is simply held, so a rise is not cut short by
                    // letting go.
                    const bool taps = may_spin || cat.on_ground() || cat.move_state == scr_cat_wall;
                    // The cat lines up only while it stands on the floor, to within 2 units of the
                    // middle. In the air it keeps off the side keys until it is inside, as it
                    // would otherwise drift from under the shaft.
                    if (cat.on_ground() && std::abs(middle - cat.x) > under_it) {
                        pilot.act(stride(pilot, middle - cat.x));
                    } else {
                        pilot.act({.side = inside ? side : 0, .jump = !taps || pilot.tap()});
                    }
                }
            }};
}

}  // namespace

// clang-format off

Route flues_from_the_shaft() {
    // Rows past 11 belong to the room below: row 19 of 1306 is row 7 of 1307, and row 23 of 1307
    // is row 11 of 1308. 1406 has two legs, one in and one back out, before the drop in 1306.
    return {
        {flues, "1006", {walk_to(20, 11)}},
        {flues, "1106", {jump_to(13, 8), climb_to(1, 4), walk_to(19, 4)}},
        {flues, "1206", {board_turret(), fire_turret(1), leave_turret(), jump_to(8, 7), walk_to(13, 10), climb_to(1, 3), walk_to(20, 3)}},
        {flues, "1306", {walk_to(13, 11), use_station(), walk_to(20, 11)}},
        {flues, "1406", {walk_to(9, 11), jump_to(14, 11)}},
        {flues, "1406", {walk_to(11, 11), jump_to(6, 11), walk_to(-2, 11)}},
        {flues, "1306", {walk_to(9, 19)}},
        {flues, "1307", {walk_to(14, 9), walk_to(7, 23)}},
        {flues, "1308", {walk_to(20, 11)}},
        {flues, "1408", {walk_to(20, 11)}},
        {flues, "1508", {walk_to(20, 11)}},
        {flues, "1608", {walk_to(20, 11)}},
        {flues, "1708", {board_turret(), leave_turret(), use_station()}},
    };
}

// Starts in 1708, where flues_from_the_shaft ends. The plate in 1808 is trodden before the drop
// back in 1708. leave_turret() follows the boss with no board_turret() before it, so
// beat_vent_boss() has to end with the cat in a turret.
Route second_vent_to_the_boss() {
    return {
        {flues, "1708", {walk_to(14, 11), jump_to(17, 11), walk_to(20, 11)}},
        {flues, "1808", {walk_to(11, 11), tread_plate(), walk_to(2, 11), jump_to(0, 10), walk_to(-1, 10)}},
        {flues, "1708", {walk_to(15, 18)}},
        {flues, "1709", {walk_to(9, 8), walk_to(16, 11), walk_to(12, 21)}},
        {flues, "1710", {climb_to(-1, 7), use_station(), walk_to(12, 23)}},
        {flues, "1711", {beat_vent_boss(), leave_turret(), walk_to(5, 11), jump_to(1, 11), climb_to(-1, 3), walk_to(-1, 3)}},
    };
}

// From 1212 the road goes straight up, room by room, to 1206. In 1211 to 1207 both climbs of a
// room use the same side, and that side changes with each room. A climb to row 0 ends at the top
// of its room, and the next leg takes over in the room above.
Route third_vent_and_home() {
    return {
        {flues, "1611", {jump_to(14, 3), walk_to(4, 6), tread_plate(), walk_to(6, 11), walk_to(-1, 11)}},
        {flues, "1511", {walk_to(6, 20)}},
        {flues, "1512", {walk_to(-1, 7)}},
        {flues, "1412", {tread_plate(), walk_to(11, 11), walk_to(4, 11), climb_to(-1, 4), walk_to(-1, 5)}},
        {flues, "1312", {walk_to(-1, 11)}},
        {flues, "1212", {walk_to(3, 11), climb_to(-1, 0)}},
        {flues, "1211", {climb_to(1, 9), walk_to(10, 9), climb_to(1, 0)}},
        {flues, "1210", {climb_to(-1, 8), walk_to(2, 8), climb_to(-1, 0)}},
        {flues, "1209", {climb_to(1, 6), walk_to(16, 6), climb_to(1, 0)}},
        {flues, "1208", {climb_to(-1, 10), walk_to(8, 10), climb_to(-1, 0)}},
        {flues, "1207", {climb_to(1, 8), walk_to(15, 8), climb_to(1, 0)}},
        {flues, "1206", {climb_to(-1, 10), walk_to(11, 10), jump_to(8, 7), walk_to(6, 10), jump_to(2, 8), climb_to(-1, 4), walk_to(-1, 4)}},
        {flues, "1106", {walk_to(-1, 11)}},
        {flues, "1006", {ride_elevator_to(sorting_hall)}},
    };
}

// A loop out of 1307 and back into it, leaving and returning along row 5, so the drop to 1308 can
// still follow.
Route past_the_plate_to_the_tank_and_back() {
    return {
        {flues, "1307", {jump_to(16, 5), walk_to(20, 5)}},
        {flues, "1407", {walk_to(8, 8), walk_to(20, 7)}},
        {flues, "1507", {walk_to(10, 9), board_turret(), fire_turret(2), leave_turret(), walk_to(14, 8), jump_to(16.5, 7),
                         jump_to(12.5, 5), jump_to(4, 3), take_item(), walk_to(10, 9), jump_to(5, 8), jump_to(2, 7), walk_to(-1, 7)}},
        {flues, "1407", {walk_to(8, 8), jump_to(4, 5), walk_to(-1, 5)}},
    };
}

Route down_to_the_cartridge_in_the_pit() {
    // The shaft is over column 12. The cat jumps straight up until it is above row 7, holds the
    // left wall from there and stops at row 5, the row by which third_vent_and_home comes into
    // this room.
    return {{flues, "1312", {walk_to(12, 9), take_item(), climb_up_the_shaft(12, -1, 7, 5)}}};
}

Route up_to_the_cartridge_over_the_last_gate() {
    // The last goal is the same drop to row 20 that third_vent_and_home makes in 1511, so this leg
    // can take the place of that one.
    return {{flues, "1511", {walk_to(11.5, 11), climb_to(-1, 3), take_item(), walk_to(12, 11), walk_to(6, 20)}}};
}

// clang-format on

}  // namespace walkthrough
