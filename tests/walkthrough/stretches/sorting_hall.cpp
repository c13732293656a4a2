// The sorting hall: the console's errands, the trader, the lifts to the other areas, the water
// curtain and the fan shaft.

#include "walkthrough/route.h"

#include <algorithm>

#include "walkthrough/goals/reflexes.h"
#include "walkthrough/stretches/stretches.h"

namespace walkthrough {

using maps::cisterns;
using maps::flues;
using maps::kilns;
using maps::nursery;
using maps::sorting_hall;

namespace {

/// Walks toward the trader's column until he has traded the hopper: on a visit with every
/// cartridge, or at once on one taken up again from the save that the trade made.
Goal trade_for_the_hopper(double column) {
    return {"trade for the hopper", [=](Pilot& pilot) {
                while (!pilot.game().progress.can(ability::hopper)) {
                    pilot.act(stride(pilot, way_to(pilot, {column, 0}).x));
                }
            }};
}

}  // namespace

// clang-format off

Route console_to_larger_gun_and_back() {
    return {
        {sorting_hall, "1208", {walk_to(17, 10)}},
        {sorting_hall, "1308", {walk_to(8, 11), shoot_through_to(17, 11)}},
        {sorting_hall, "1408", {walk_to(3, 11), beat_guardian(), walk_to(17, 11)}},
        {sorting_hall, "1508", {walk_to(5, 11), take_item(), walk_to(1, 11)}},
        {sorting_hall, "1408", {walk_to(1, 11)}},
        {sorting_hall, "1308", {walk_to(2, 10)}},
    };
}

Route console_to_trader_and_back() {
    return {
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7), jump_to(4.5, 5), jump_to(2, 3)}},
        {sorting_hall, "1207", {jump_to(4, 11), jump_to(10.5, 9), jump_to(12.5, 7), jump_to(14.5, 5), jump_to(10, 3), walk_to(1, 5)}},
        {sorting_hall, "1107", {walk_into_scene("qu_017", 10), walk_to(-1, 10)}},

        // His stockroom and the lofts behind it, for the cartridges that he asks for.
        {sorting_hall, "1007", {walk_to(10, 10), jump_to(7.5, 8), walk_to(5, 10), shoot_through_to(2, 10), take_item(), walk_to(5, 10), jump_to(7.5, 8), jump_to(3.5, 6), walk_to(-1, 6)}},
        {sorting_hall, "0907", {walk_to(9, 8), walk_to(-1, 8)}},
        {sorting_hall, "0807", {walk_to(12, 8), jump_to(5, 8), take_item(), jump_to(12, 8), walk_to(19, 8)}},
        {sorting_hall, "0907", {walk_to(6, 8), blast_down_to(5.5, 11), take_item(), jump_to(7, 10), jump_to(9.5, 8), walk_to(14, 8), jump_to(16, 6), jump_to(12, 4), jump_to(7.5, 3)}},
        {sorting_hall, "0906", {jump_to(2.5, 11), jump_to(7.5, 10), rise_to(6), take_item(), walk_to(6, 6), jump_to(12, 6), walk_to(19, 6)}},
        {sorting_hall, "1006", {walk_to(7, 8), leave_suit(-1), take_item(), walk_to(7, 8), board_suit(), jump_to(14, 6), walk_to(19, 6)}},
        {sorting_hall, "1106", {walk_to(7, 9), jump_to(12.5, 10), take_item(), walk_to(8.5, 22)}},
        {sorting_hall, "1107", {walk_into_scene("qu_017", 8.5), walk_to(17, 5)}},
        {sorting_hall, "1207", {walk_to(1, 5), walk_to(9, 11)}},
        {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(8, 10)}},
    };
}

Route console_to_the_trader_for_the_hopper() {
    Route road = console_to_trader_and_back();
    // Straight to him: the cartridges of his stockroom and its lofts are taken.
    const auto shop = std::ranges::find(road, "1107", &Leg::room);
    road.erase(shop, std::ranges::find(shop + 1, road.end(), "1107", &Leg::room));
    road = replacing(road, {sorting_hall, "1107", {trade_for_the_hopper(8.5), walk_to(17, 5)}});
    // The console has broken the lid: back down onto the lift beneath it, and down.
    return replacing(road, {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(9, 11), ride_elevator_to(nursery)}});
}

Route hub_to_kilns() {
    return {
        {sorting_hall, "1108", {walk_to(8, 11), rocket_jump_to(1, 8), walk_to(-1, 8)}},
        {sorting_hall, "1008", {ride_elevator_to(kilns)}},
    };
}

Route console_to_the_kilns() {
    Route road{
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7)}},
        {sorting_hall, "1108", {walk_to(15, 7)}},
    };
    append(road, {hub_to_kilns});
    return road;
}

Route kilns_lift_to_the_cistern_lift() {
    return {{sorting_hall, "1008", {walk_to(20, 8)}}};
}

Route kilns_lift_to_the_column() {
    return {
        {sorting_hall, "1008", {walk_to(20, 8)}},
        {sorting_hall, "1108", {walk_to(9, 11), ride_elevator_to(cisterns)}},
    };
}

Route hub_to_the_curtain() {
    return {
        {sorting_hall, "1108", {walk_to(11, 11), spin_to(14, 8), jump_to(16, 7), walk_to(20, 7)}},
        {sorting_hall, "1208", {jump_to(4.5, 5), jump_to(2, 3)}},
        {sorting_hall, "1207", {jump_to(4, 11), walk_to(20, 11)}},
        {sorting_hall, "1307", {walk_to(20, 11)}},
        {sorting_hall, "1407", {jump_to(4, 9), walk_to(20, 11)}},
        {sorting_hall, "1507", {dash_to(15, 11)}},
    };
}

Route curtain_to_the_flues_lift() {
    return {
        {sorting_hall, "1507", {shoot_through_to(23, 11)}},
        {sorting_hall, "1607", {walk_to(9, 11), leave_suit(1), walk_to(20, 11)}},
        {sorting_hall, "1707", {ride_elevator_to(flues)}},
    };
}

Route flues_lift_to_the_suit() {
    return {
        {sorting_hall, "1707", {walk_to(-1, 11)}},
        {sorting_hall, "1607", {board_suit()}},
    };
}

Route suit_to_the_console() {
    return {
        {sorting_hall, "1607", {jump_to(14, 9), take_item(), shoot_through_to(-1, 11)}},
        {sorting_hall, "1507", {dash_to(4, 11), walk_to(-1, 11)}},
        {sorting_hall, "1407", {jump_to(3.5, 9), walk_to(-1, 11)}},
        {sorting_hall, "1307", {walk_to(-1, 11)}},
        {sorting_hall, "1207", {jump_to(10.5, 9), walk_to(2, 15)}},
        {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(8, 10), walk_into_scene("qu_bigpc_decoder_quest", 12.5)}},
    };
}

Route console_to_the_nursery() {
    return {
        {sorting_hall, "1208", {walk_into_scene("qu_bigpc_allclear", 12.5), ride_elevator_to(nursery)}},
    };
}

Route up_the_fan_shaft_to_its_health_and_back() {
    // The suit cannot pass under the lower bridge, so it goes over it to wait beyond the stair.
    return {
        {sorting_hall, "1407", {jump_to(4, 9), walk_to(12, 11), leave_suit(-1), walk_to(4, 11), jump_to(4, 9), jump_to(9, 7), climb_to(1, -1)}},
        {sorting_hall, "1406", {ride_the_draught(11, 6), walk_to(8, 6), tread_plate(), ride_the_draught(9, 1), climb_to(1, -1)}},
        {sorting_hall, "1405", {walk_to(6, 11), take_item(), walk_to(9, 18)}},
        {sorting_hall, "1406", {walk_to(8, 6), tread_plate(), walk_to(11, 11), walk_to(7, 23)}},
        {sorting_hall, "1407", {board_suit(), walk_to(20, 11)}},
    };
}

// clang-format on

}  // namespace walkthrough
