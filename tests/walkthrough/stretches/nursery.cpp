// The nursery: down its well to the last lift, and round the well for what it holds.

#include "walkthrough/route.h"

#include <algorithm>

#include "walkthrough/stretches/stretches.h"

namespace walkthrough {

using maps::nursery;
using maps::sorting_hall;

namespace {

// clang-format off

/// Down the nursery's well from its head as far as its upper door.
Route well_head_to_the_upper_door() {
    return {{nursery, "1406", {walk_to(1, 5), walk_to(12.5, 9), walk_to(15, 14), walk_to(9, 19), jump_to(15.5, 22)}}};
}

/// From the station at the foot of the well, by the spin jump up its ledges to its lower door.
Route well_foot_to_the_lower_door() {
    return {{nursery, "1406", {walk_to(8, 59), spin_to(5.5, 54), spin_to(7, 49), spin_to(13, 44), spin_to(10.5, 39), spin_to(5.5, 34)}}};
}

/// Back from the technician's room for its tank, and down the well to the station at its foot.
Route log_room_to_the_well_foot() {
    return {
        {nursery, "1208", {take_item(), walk_to(20, 10)}},
        {nursery, "1308", {walk_to(20, 10)}},
        {nursery, "1408", {walk_to(4, 10), walk_to(8.5, 15), walk_to(14.5, 20), walk_to(8.5, 25), walk_to(3.5, 30),
                           walk_to(7, 35), use_station()}},
    };
}

// clang-format on

}  // namespace

// clang-format off

Route through_the_nursery() {
    return {
        {nursery, "1006", {walk_to(20, 11)}},
        {nursery, "1106", {walk_to(20, 11)}},
        {nursery, "1206", {walk_to(2, 11), jump_to(5, 10), jump_to(11, 8), jump_to(13.5, 6), jump_to(16, 5), walk_to(20, 5)}},
        {nursery, "1306", {walk_to(3, 5), jump_to(10, 5), walk_to(20, 5)}},
        {nursery, "1406", {walk_to(1, 5), walk_to(12.5, 9), walk_to(15, 14), walk_to(9, 19), walk_to(3.5, 24),
                           walk_to(8.5, 29), walk_to(3.5, 34), walk_to(8.5, 39), walk_to(14.5, 44),
                           walk_to(8.5, 49), walk_to(3.5, 54), walk_to(7, 59), use_station(), walk_to(20, 59)}},
        {nursery, "1510", {walk_to(20, 11)}},
    };
}

Route nursery_back_to_the_hub() {
    return {
        // Each spin aims at the near end of its ledge, so that it rises beside the ledge.
        {nursery, "1406", {walk_to(8, 59), spin_to(5.5, 54), spin_to(7, 49), spin_to(13, 44), spin_to(10.5, 39), spin_to(5.5, 34),
                           spin_to(7, 29), spin_to(5.5, 24), spin_to(7, 19), spin_to(13, 14), walk_to(15.5, 14), spin_to(13, 9),
                           spin_to(14, 5), jump_to(9, 5), walk_to(-2, 5)}},
        {nursery, "1306", {walk_to(10, 5), jump_to(3, 5), walk_to(-2, 5)}},
        {nursery, "1206", {walk_to(16, 5), walk_to(13.5, 6), walk_to(11, 8), walk_to(-2, 11)}},
        {nursery, "1106", {walk_to(-2, 11)}},
        {nursery, "1006", {ride_elevator_to(sorting_hall)}},
    };
}

Route under_the_crushers_and_back() {
    return {
        {nursery, "1306", {walk_to(3, 5), walk_to(6.5, 11), walk_to(14, 10), take_item(), walk_to(7, 11), jump_to(5, 9), spin_to(3, 5)}},
    };
}

Route round_the_vats_to_the_cartridge() {
    return {
        {nursery, "1407", {walk_to(20, 10)}},
        {nursery, "1507", {walk_to(2.5, 10), dash_jump_to(15.5, 10), walk_to(20, 10)}},
        {nursery, "1607", {walk_to(5.5, 10), rocket_jump_to(8, 7), walk_to(11.5, 16), walk_to(4, 20), walk_to(3.5, 32),
                           walk_to(-1, 32)}},
        {nursery, "1509", {take_item(), dash_jump_to(2, 8), walk_to(-1, 8)}},
        {nursery, "1409", {walk_to(8.5, 13), walk_to(3.5, 18), walk_to(7, 23), use_station()}},
    };
}

Route pen_and_duct_to_the_log() {
    return {
        {nursery, "1408", {walk_to(-2, 10)}},
        {nursery, "1308", {shoot_until_clear(), walk_to(-1, 10)}},
        {nursery, "1208", {walk_to(8, 10), leave_suit(-1), walk_to(-1, 10)}},
        {nursery, "1108", {walk_to(4, 10), climb_to(-1, -5), walk_to(6, -5), walk_into_scene("qu_log_5", 9)}},
        {nursery, "1107", {walk_to(4, 22), walk_to(20, 22)}},
        {nursery, "1208", {board_suit()}},
    };
}

Route round_the_nursery_well_for_its_items() {
    Route road = well_head_to_the_upper_door();
    append(road, {round_the_vats_to_the_cartridge, well_foot_to_the_lower_door,
                  pen_and_duct_to_the_log, log_room_to_the_well_foot, nursery_back_to_the_hub});
    return road;
}

Route nursery_to_its_well_by_the_crushers() {
    Route road = with_detour(through_the_nursery(), under_the_crushers_and_back());
    road.erase(std::ranges::find(road, "1406", &Leg::room), road.end());
    return road;
}

// clang-format on

}  // namespace walkthrough
