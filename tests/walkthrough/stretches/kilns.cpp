// The kilns: the hot-boys, the crab, the bellows, and what they hold once cooled.

#include "walkthrough/route.h"

#include <algorithm>

#include <fmt/format.h>

#include "walkthrough/goals/reflexes.h"
#include "walkthrough/stretches/stretches.h"
#include "world/breakable/rock.h"

namespace walkthrough {

using maps::kilns;
using maps::sorting_hall;

namespace {

/// Through a fall of lava that the cold has turned to rock from roof to floor: rockets straight at
/// its foot, each once the launcher is cool, until the way under it is open.
Goal blast_under_the_cold_fall_to(double column, int row) {
    const Place place{column, row};
    return {fmt::format("blast under the cold fall to column {}, row {}", column, row),
            [=](Pilot& pilot) {
                while (!stands_at(pilot, place)) {
                    Keys keys = stride(pilot, way_to(pilot, place).x);
                    if (pilot.player().touching<obj_wall2>(keys.side * cell_size, 0)) {
                        keys = {.side = keys.side,
                                .rocket = rocket_is_cool(pilot.game()) && pilot.tap()};
                    }
                    pilot.act(keys);
                }
            },
            place};
}

// clang-format off

/// Once the kilns are cooled, from their foreman's office down to the store off the second gate,
/// through the rock that the fall of the first gate has left.
Route office_to_the_store_through_the_cold_gate() {
    return {
        {kilns, "1306", {walk_to(15, 23)}},
        {kilns, "1307", {walk_to(20, 11)}},
        {kilns, "1407", {blast_under_the_cold_fall_to(11, 11), walk_to(12, 22)}},
        {kilns, "1408", {walk_to(20, 10)}},
    };
}

/// Back from the store through the rock of the second gate's fall, to the cartridge in the corner
/// of the cold lake, and up to the walkway and on to the crab's kiln.
Route store_to_the_crabs_kiln_by_the_cold_lake() {
    return {
        {kilns, "1408", {jump_to(10, 8), blast_under_the_cold_fall_to(-2, 10)}},
        {kilns, "1308", {jump_to(14.5, 8), walk_to(2, 10), take_item(), walk_to(11.5, 11), jump_to(13.5, 10), spin_to(14.5, 8), spin_to(17, 6), spin_to(12.5, 5), walk_to(-2, 4)}},
        {kilns, "1208", {walk_to(11, 10), spin_to(5.5, 8), walk_to(-2, 10)}},
        {kilns, "1108", {use_station(), dash_jump_to(2.5, 10), jump_to(0.5, 8), walk_to(-2, 8)}},
    };
}

// clang-format on

}  // namespace

// clang-format off

Route kilns_from_the_shaft() {
    return {
        {kilns, "1006", {walk_to(20, 11)}},
        {kilns, "1106", {walk_to(5, 11), shoot_until_clear(), walk_to(20, 11)}},
        {kilns, "1206", {walk_to(6, 10), jump_to(12, 10), walk_to(20, 11)}},
        {kilns, "1306", {walk_to(15, 23)}},
        {kilns, "1307", {use_station(), walk_to(-2, 11)}},
        {kilns, "1207", {beat_hotboy(), walk_to(20, 11)}},
        {kilns, "1307", {walk_to(20, 11)}},
        {kilns, "1407", {walk_to(10, 11), jump_to(17, 11), walk_to(20, 11)}},
        {kilns, "1507", {use_station(), walk_to(20, 11)}},
        {kilns, "1607", {beat_hotboy()}},
    };
}

Route kilns_to_the_crab() {
    return {
        {kilns, "1607", {walk_to(-8, 11)}},
        {kilns, "1507", {walk_to(-2, 11)}},
        {kilns, "1407", {walk_to(16.5, 11), walk_to(12, 22)}},
        {kilns, "1408", {jump_to(10, 8), walk_to(-2, 10)}},
        {kilns, "1308", {jump_to(14.5, 8), jump_to(17, 6), jump_to(12.5, 5), walk_to(-2, 4)}},
        {kilns, "1208", {walk_to(11, 10), take_item(), walk_to(7.5, 10), jump_to(5.5, 8), walk_to(-2, 10)}},
        {kilns, "1108", {use_station(), dash_jump_to(2.5, 10), jump_to(0.5, 8), walk_to(-2, 8)}},
    };
}

Route crab_to_the_hub() {
    return {
        {kilns, "1008", {beat_crab(), walk_to(8, 11), jump_to(2.5, 9), jump_to(1, 8), walk_to(-2, 8)}},
        {kilns, "0908", {shoot_through_to(0.5, 8), walk_to(-2, 8)}},
        {kilns, "0808", {jump_to(6.5, 8), rise_to(-1), jump_off_the_top_to(9.5, -2)}},
        {kilns, "0807", {rise_to(-1), jump_off_the_top_to(12.5, -2)}},
        {kilns, "0806", {rise_to(3), walk_to(20, 3)}},
        {kilns, "0906", {walk_to(13, 5), jump_to(15, 3), walk_to(20, 3)}},
        {kilns, "1006", {walk_to(4, 11), ride_elevator_to(sorting_hall)}},
    };
}

Route office_round_the_bellows() {
    return {
        {kilns, "1406", {shoot_until_clear(), walk_to(20, 11)}},
        {kilns, "1506", {blast_through_to(8, 11), walk_to(10, 11), jump_to(11.5, 9), jump_to(13, 8), jump_to(16, 6), walk_to(20, 6)}},
        {kilns, "1606", {walk_to(3, 6), shoot_until_clear(), walk_to(20, 11)}},
        {kilns, "1706", {walk_to(8, 22)}},
        {kilns, "1707", {walk_to(15, 22)}},
        {kilns, "1708", {walk_to(8, 10), jump_to(2, 10), walk_to(-2, 10)}},
        {kilns, "1608", {walk_to(15, 10), dash_jump_to(3, 10), walk_to(-2, 10)}},
        {kilns, "1508", {walk_to(-2, 10)}},
    };
}

Route up_the_bellows_lift() {
    return {
        {kilns, "1708", {walk_to(20, 10)}},
        {kilns, "1808", {walk_to(1.5, 10), walk_to(-2, 10)}},
        {kilns, "1708", {jump_to(11.5, 10), rise_to(-1), jump_off_the_top_to(9, -2)}},
        {kilns, "1707", {walk_to(7, 10), jump_to(4.5, 10), rise_to(-1), jump_off_the_top_to(7, -1)}},
        {kilns, "1706", {walk_to(20, 11)}},
        {kilns, "1806", {walk_to(2, 11), jump_to(4, 10), jump_to(8, 10), jump_to(11, 10), jump_to(15, 10), jump_to(11, 10), jump_to(8, 10), jump_to(4, 10), walk_to(-2, 11)}},
    };
}

Route round_the_cold_kilns() {
    return {
        {kilns, "0807", {rise_to(9), jump_to(13, 8), walk_to(20, 8)}},
        {kilns, "0907", {shoot_until_clear(), walk_to(20, 8)}},
        {kilns, "1007", {walk_to(20, 8)}},
        {kilns, "1107", {shoot_until_clear(), walk_to(-2, 8)}},
        {kilns, "1007", {walk_to(-2, 8)}},
        {kilns, "0907", {walk_to(-2, 8)}},
    };
}

Route kilns_lift_to_the_tank_and_back() {
    return {
        {sorting_hall, "1008", {ride_elevator_to(kilns)}},
        {kilns, "1006", {walk_to(20, 11)}},
        {kilns, "1106", {walk_to(5, 11), shoot_until_clear(), walk_to(20, 11)}},
        {kilns, "1206", {walk_to(6, 10), jump_to(12, 10), walk_to(20, 11)}},
        {kilns, "1306", {walk_to(12, 11), jump_to(17.5, 11), walk_to(20, 11)}},
        {kilns, "1406", {walk_to(3, 11), shoot_until_clear(), take_item(), walk_to(-1, 11)}},
        {kilns, "1306", {jump_to(12, 11), walk_to(-1, 11)}},
        {kilns, "1206", {walk_to(12, 10), jump_to(6, 10), walk_to(-1, 11)}},
        {kilns, "1106", {walk_to(-1, 11)}},
        {kilns, "1006", {walk_to(4, 11), ride_elevator_to(sorting_hall)}},
    };
}

Route up_to_the_stores_high_shelf() {
    return {{kilns, "1508", {walk_to(9, 9), spin_to(14.5, 5), take_item(), walk_to(9, 9), take_item(), walk_to(-2, 10)}}};
}

Route cold_kilns_for_what_they_hold() {
    Route road = kilns_lift_to_the_tank_and_back();
    road.erase(std::ranges::find(road, "1406", &Leg::room) + 1, road.end());
    append(road, {office_to_the_store_through_the_cold_gate, up_to_the_stores_high_shelf,
                  store_to_the_crabs_kiln_by_the_cold_lake});
    // The crab is beaten, so its kiln is only passed through. The tank waits on the old lift's
    // second stage, in a nook too low for the suit: the cat rides up to it from where the suit
    // waits at the lift's foot, and drops back.
    Route home = with_detour(crab_to_the_hub(), {
        {kilns, "0808", {walk_to(10, 8), leave_suit(-1), jump_to(6.5, 8), rise_to(-1), jump_off_the_top_to(9.5, -2)}},
        {kilns, "0807", {rise_to(5), walk_to(11.5, 4), take_item(), walk_to(6.5, 20)}},
        {kilns, "0808", {board_suit()}},
    });
    home.front().goals.erase(home.front().goals.begin());
    road.insert(road.end(), home.begin(), home.end());
    return road;
}

// clang-format on

}  // namespace walkthrough
