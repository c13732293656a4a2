#include "walkthrough/route.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "player/movement.h"
#include "walkthrough/goals/reflexes.h"
#include "world/breakable/rock.h"

namespace walkthrough {

namespace {

void append(Route& road, std::initializer_list<Route (*)()> stretches) {
    for (const auto stretch : stretches) {
        for (Leg& leg : stretch()) road.push_back(std::move(leg));
    }
}

/// Stretches one after the other.
Route joined(std::initializer_list<Route (*)()> stretches) {
    Route road;
    append(road, stretches);
    return road;
}

/// A stretch with a detour in it, walked on entering the room of the stretch where it begins.
Route with_detour(Route stretch, const Route& detour) {
    const Leg& first = detour.front();
    const auto at = std::ranges::find_if(
        stretch, [&](const Leg& leg) { return leg.map == first.map && leg.room == first.room; });
    stretch.insert(at, detour.begin(), detour.end());
    return stretch;
}

Route nursery_to_the_lab_by_its_tank() {
    return with_detour(nursery_to_the_lab(), under_the_crushers_and_back());
}

/// A stretch with its leg in the room where a detour begins put aside for the detour, which comes
/// back to the road where that leg would have ended.
Route by_way_of(Route stretch, const Route& detour) {
    const Leg& first = detour.front();
    const auto at = std::ranges::find_if(
        stretch, [&](const Leg& leg) { return leg.map == first.map && leg.room == first.room; });
    const auto rest = stretch.erase(at);
    stretch.insert(rest, detour.begin(), detour.end());
    return stretch;
}

/// A stretch from its first leg in that map on, past the ride there that another way has taken.
Route from_arrival_in(int map, Route stretch) {
    stretch.erase(stretch.begin(), std::ranges::find(stretch, map, &Leg::map));
    return stretch;
}

/// A stretch with its last leg in that leg's room put in its place.
Route replacing(Route stretch, Leg leg) {
    const auto at = std::ranges::find_if(stretch.rbegin(), stretch.rend(), [&](const Leg& old) {
        return old.map == leg.map && old.room == leg.room;
    });
    if (at != stretch.rend()) *at = std::move(leg);
    return stretch;
}

}  // namespace

using maps::cisterns;
using maps::flues;
using maps::hollow;
using maps::kilns;
using maps::lab;
using maps::nursery;
using maps::sorting_hall;

// clang-format off

Route road_to_the_console() {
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

Route console_to_first_pump() {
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

Route second_pump_to_landing() {
    return {
        {cisterns, "1505", {walk_to(16, 11)}},
        {cisterns, "1605", {walk_to(1, 11), jump_to(4, 9), walk_into_scene("qu_log_0", 6.5), use_station()}},
    };
}

Route landing_to_pen() {
    return {
        {cisterns, "1605", {walk_to(18, 9)}},
        {cisterns, "1705", {walk_to(3, 9), leave_suit(1), board_sub(), sail_through(18, 9, 10)}},
        {cisterns, "1805", {sail_to(9, 9), sail_to(13, 6), sail_through(16, 5, 6)}},
        {cisterns, "1905", {sail_through(1, 5, 6), beat_submarine(), sail_to(9, 5), sail_through(15, 5, 6)}},
    };
}

Route pen_to_den() {
    return {
        {cisterns, "2005", {sail_through(0.5, 5, 6), sail_to(3, 5), leave_sub(), jump_to(6, 4), walk_to(11, 7), run_treadmill()}},
        {cisterns, "2105", {walk_to(2, 7), take_item()}},
        {cisterns, "2205", {walk_to(2, 7), walk_into_scene("qu_040", 9)}},
    };
}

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
    return {
        {cisterns, "0905", {walk_to(10, 11), jump_to(4, 11), walk_to(-1, 11)}},
        {cisterns, "0805", {walk_to(9, 10), leave_suit(1), climb_to(-1, 4), ferry_on_treadmill(), hop_off_treadmill(1), walk_to(9, 3), board_suit(), shoot_through_to(3, 5), take_item(), shoot_through_to(5, 4), jump_to(9, 3), walk_to(13, 11), walk_to(20, 11)}},
    };
}

Route opening_road() {
    Route road = road_to_the_console();
    append(road, {console_to_larger_gun_and_back, console_to_trader_and_back, console_to_first_pump,
                  second_pump_to_landing, landing_to_pen, pen_to_den, den_to_hub});
    return road;
}

Route kilns_from_the_hub() {
    Route road = hub_to_kilns();
    append(road, {kilns_from_the_shaft, kilns_to_the_crab, crab_to_the_hub});
    return road;
}

Route kilns_road() {
    Route road = opening_road();
    append(road, {kilns_from_the_hub});
    return road;
}

Route console_to_hollow() {
    return {
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7), jump_to(4.5, 5), jump_to(2, 3)}},
        {sorting_hall, "1207", {jump_to(4, 11), jump_to(10.5, 9), jump_to(12.5, 7), jump_to(14.5, 5), jump_to(16, 3)}},
        {sorting_hall, "1206", {jump_to(13, 11), ride_elevator_to(hollow)}},
    };
}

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

Route elevator_to_the_chimney_and_back() {
    return {
        {hollow, "1412", {walk_to(11, 11), spin_to(13, 6), shoot_through_to(16.5, 6)}},
        {hollow, "1411", {spin_to(15, 11), spin_to(17, 8), spin_to(15, 5), take_item(), walk_to(17, 8), walk_to(15, 11), walk_to(16.5, 18)}},
        {hollow, "1412", {shoot_through_to(11, 11)}},
    };
}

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

Route through_the_wreck() {
    return {
        {hollow, "0808", {spin_to(7, 6)}},
        {hollow, "0807", {spin_to(12, 11), jump_to(9, 11), walk_into_scene("qu_log_6", 7.5), jump_to(12, 11), spin_to(13, 7), spin_to(11, 4)}},
        {hollow, "0806", {spin_to(9, 11), take_item()}},
        {hollow, "0807", {walk_to(10.5, 4), walk_to(14, 7), walk_to(12, 11)}},
        {hollow, "0808", {walk_to(10.5, 11)}},
    };
}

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

Route hub_to_kilns() {
    return {
        {sorting_hall, "1108", {walk_to(8, 11), rocket_jump_to(1, 8), walk_to(-1, 8)}},
        {sorting_hall, "1008", {ride_elevator_to(kilns)}},
    };
}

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
        {kilns, "1308", {jump_to(14.5, 8), jump_to(17, 6), jump_to(12.5, 4), walk_to(-2, 4)}},
        {kilns, "1208", {walk_to(11, 10), take_item(), jump_to(5.5, 8), walk_to(-2, 10)}},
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

Route flues_from_the_shaft() {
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

Route curtain_to_the_flues_lift() {
    return {
        {sorting_hall, "1507", {shoot_through_to(23, 11)}},
        {sorting_hall, "1607", {walk_to(9, 11), leave_suit(1), walk_to(20, 11)}},
        {sorting_hall, "1707", {ride_elevator_to(flues)}},
    };
}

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

Route flues_lift_to_the_suit() {
    return {
        {sorting_hall, "1707", {walk_to(-1, 11)}},
        {sorting_hall, "1607", {board_suit()}},
    };
}

Route console_to_the_nursery() {
    return {
        {sorting_hall, "1208", {walk_into_scene("qu_bigpc_allclear", 12.5), ride_elevator_to(nursery)}},
    };
}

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

Route down_into_the_lab() {
    return {
        {nursery, "1610", {ride_elevator_to(lab)}},
        {lab, "1614", {ride_out_the_lift_fight()}},
        {lab, "1620", {walk_to(20, 11)}},
        {lab, "1720", {use_station()}},
    };
}

Route nursery_back_to_the_hub() {
    return {
        // Each spin aims at the near end of its ledge, so that it rises beside the ledge.
        {nursery, "1406", {walk_to(8, 59), spin_to(5, 54), spin_to(7, 49), spin_to(13, 44), spin_to(10, 39), spin_to(5, 34),
                           spin_to(7, 29), spin_to(5, 24), spin_to(7, 19), spin_to(13, 14), walk_to(15.5, 14), spin_to(13, 9),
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

Route kilns_lift_to_the_column() {
    return {
        {sorting_hall, "1008", {walk_to(20, 8)}},
        {sorting_hall, "1108", {walk_to(9, 11), ride_elevator_to(cisterns)}},
    };
}

Route ferry_to_the_hub() {
    return {
        {cisterns, "0905", {jump_to(10, 11), walk_to(20, 11)}},
        {cisterns, "1005", {walk_to(2, 11), spin_to(12.5, 10), ride_elevator_to(sorting_hall)}},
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

Route wreck_to_the_console() {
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

Route lab_station_to_the_pod() {
    return {
        {lab, "1720", {walk_to(20, 11)}},
        {lab, "1820", {beat_pod(), walk_to(20, 11)}},
    };
}

Route station_to_the_duel() {
    return {
        {lab, "1920", {use_station(), shoot_through_to(20, 11)}},
        {lab, "2020", {beat_duel()}},
    };
}

Route continue_in_the_cabin() { return {{lab, "2522", {start_game()}}}; }

Route escape_from_the_lab() {
    return {
        {lab, "2020", {walk_to(20, 11)}},
        {lab, "2120", {walk_to(20, 11)}},
        {lab, "2220", {walk_to(9, 11), drop_through_to(10, 23)}},
        {lab, "2221", {escape_to_the_title()}},
    };
}

// clang-format on

Route main_road() {
    Route road = kilns_road();
    // Back for the tanks that the dash and the spin jump put in reach, then the flues.
    append(road, {kilns_lift_to_the_tank_and_back, kilns_lift_to_the_column,
                  down_the_column_and_up_again, up_the_ferry_and_back, ferry_to_the_hub,
                  hub_to_the_curtain, curtain_to_the_flues_lift, flues_from_the_shaft,
                  second_vent_to_the_boss, third_vent_and_home, flues_lift_to_the_suit});
    // The radio dies, and the decoder lies in the wreck.
    append(road, {suit_to_the_console, console_to_hollow, elevator_to_the_chimney_and_back,
                  elevator_to_well, well_to_wreck, through_the_wreck, wreck_to_the_console});
    // The lab, and the end.
    append(road, {console_to_the_nursery, nursery_to_the_lab_by_its_tank, lab_station_to_the_duel,
                  escape_from_the_lab, continue_in_the_cabin});
    return road;
}

Route nursery_to_the_lab() {
    return joined({through_the_nursery, down_into_the_lab});
}

Route lab_road() {
    return joined({down_into_the_lab, lab_station_to_the_duel, escape_from_the_lab});
}

Route lab_station_to_the_duel() {
    return joined({lab_station_to_the_pod, station_to_the_duel});
}

Route last_fights_road() {
    return joined({lab_station_to_the_duel, escape_from_the_lab});
}

Route duel_road() {
    return joined({station_to_the_duel, escape_from_the_lab});
}

Route flues_road() {
    return joined({curtain_to_the_flues_lift, flues_from_the_shaft, second_vent_to_the_boss,
                   third_vent_and_home, flues_lift_to_the_suit});
}

namespace {

/// Up a shaft too narrow to climb into from the side: under its column the cat jumps straight up
/// and spins at the top, and once above its foot it holds on to its wall on that side (1 or -1)
/// until it hangs above that row.
Goal climb_up_the_shaft(double column, int side, int foot, int row) {
    return {fmt::format("climb up the shaft to row {}", row), [=](Pilot& pilot) {
                constexpr double under_it = 2;
                const double middle = (column + 0.5) * cell_size;
                while (way_to(pilot, {0, row}).y < 0) {
                    const obj_player& cat = pilot.player();
                    const bool inside = way_to(pilot, {column, foot}).y > 0;
                    const bool may_spin = !cat.on_ground() && !cat.spinning() && cat.vspd >= 0;
                    const bool taps = may_spin || cat.on_ground() || cat.move_state == scr_cat_wall;
                    if (cat.on_ground() && std::abs(middle - cat.x) > under_it) {
                        pilot.act(stride(pilot, middle - cat.x));
                    } else {
                        pilot.act({.side = inside ? side : 0, .jump = !taps || pilot.tap()});
                    }
                }
            }};
}

// clang-format off

/// From the console to the kilns' lift in the hall, and down it.
Route console_to_the_kilns() {
    Route road{
        {sorting_hall, "1208", {walk_to(5, 9), jump_to(3, 7)}},
        {sorting_hall, "1108", {walk_to(15, 7)}},
    };
    append(road, {hub_to_kilns});
    return road;
}

/// From the foot of the kilns' lift in the hall to the cistern lift's car.
Route kilns_lift_to_the_cistern_lift() {
    return {{sorting_hall, "1008", {walk_to(20, 8)}}};
}

/// Down the nursery's well from its head as far as its upper door.
Route well_head_to_the_upper_door() {
    return {{nursery, "1406", {walk_to(1, 5), walk_to(12.5, 9), walk_to(15, 14), walk_to(9, 19), jump_to(15.5, 22)}}};
}

/// From the station at the foot of the well, by the spin jump up its ledges to its lower door.
Route well_foot_to_the_lower_door() {
    return {{nursery, "1406", {walk_to(8, 59), spin_to(5, 54), spin_to(7, 49), spin_to(13, 44), spin_to(10, 39), spin_to(5, 34)}}};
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
    return {{flues, "1312", {walk_to(12, 9), take_item(), climb_up_the_shaft(12, -1, 7, 5)}}};
}

Route up_the_fan_shaft_to_its_health_and_back() {
    // The suit cannot pass under the lower bridge, so it goes over it to wait beyond the stair.
    return {
        {sorting_hall, "1407", {jump_to(4, 9), walk_to(12, 11), leave_suit(-1), jump_to(4, 9), jump_to(9, 7), climb_to(1, -1)}},
        {sorting_hall, "1406", {ride_the_draught(11, 6), walk_to(8, 6), tread_plate(), ride_the_draught(9, 1), climb_to(1, -1)}},
        {sorting_hall, "1405", {walk_to(6, 11), take_item(), walk_to(9, 18)}},
        {sorting_hall, "1406", {walk_to(8, 6), tread_plate(), walk_to(11, 11), walk_to(7, 23)}},
        {sorting_hall, "1407", {board_suit(), walk_to(20, 11)}},
    };
}

Route up_to_the_cartridge_over_the_last_gate() {
    return {{flues, "1511", {walk_to(11.5, 11), climb_to(-1, 3), take_item(), walk_to(12, 11), walk_to(6, 20)}}};
}

Route up_to_the_stores_high_shelf() {
    return {{kilns, "1508", {walk_to(9, 9), spin_to(14.5, 5), take_item(), walk_to(9, 9), take_item(), walk_to(-2, 10)}}};
}

// clang-format on

Route round_the_nursery_well_for_its_items() {
    Route road = well_head_to_the_upper_door();
    append(road, {round_the_vats_to_the_cartridge, well_foot_to_the_lower_door,
                  pen_and_duct_to_the_log, log_room_to_the_well_foot, nursery_back_to_the_hub});
    return road;
}

Route kilns_before_the_spin_jump() {
    Route road = road_to_the_console();
    append(road, {console_to_larger_gun_and_back, console_to_trader_and_back, console_to_the_kilns,
                  kilns_from_the_shaft, kilns_to_the_crab, crab_to_the_hub});
    return road;
}

Route road_without_tanks() {
    // Past the tank of the wreck's heart.
    Route road =
        replacing(road_to_the_console(), {hollow, "1210", {walk_to(15, 8), jump_to(14.5, 8)}});
    append(road, {console_to_larger_gun_and_back, console_to_trader_and_back, console_to_first_pump,
                  second_pump_to_landing, landing_to_pen, pen_to_den, den_to_hub,
                  kilns_from_the_hub, kilns_lift_to_the_cistern_lift, hub_to_the_curtain,
                  curtain_to_the_flues_lift, flues_from_the_shaft, second_vent_to_the_boss,
                  third_vent_and_home, flues_lift_to_the_suit});
    Route radio =
        replacing(suit_to_the_console(), {sorting_hall, "1607", {shoot_through_to(-1, 11)}});
    for (Leg& leg : radio) road.push_back(std::move(leg));
    append(road,
           {console_to_hollow, elevator_to_the_chimney_and_back, elevator_to_well, well_to_wreck,
            through_the_wreck, wreck_to_the_console, console_to_the_nursery, nursery_to_the_lab,
            lab_station_to_the_duel, escape_from_the_lab, continue_in_the_cabin});
    return road;
}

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

/// Walks toward the trader's column until he has traded the hopper: on a visit with every
/// cartridge, or at once on one taken up again from the save that the trade made.
Goal trade_for_the_hopper(double column) {
    return {"trade for the hopper", [=](Pilot& pilot) {
                while (!pilot.game().progress.can(ability::hopper)) {
                    pilot.act(stride(pilot, way_to(pilot, {column, 0}).x));
                }
            }};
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
        {kilns, "1308", {jump_to(14.5, 8), walk_to(2, 10), take_item(), walk_to(11.5, 11), jump_to(13.5, 10), spin_to(14.5, 8), spin_to(17, 6), spin_to(12.5, 4), walk_to(-2, 4)}},
        {kilns, "1208", {walk_to(11, 10), spin_to(5.5, 8), walk_to(-2, 10)}},
        {kilns, "1108", {use_station(), dash_jump_to(2.5, 10), jump_to(0.5, 8), walk_to(-2, 8)}},
    };
}

/// Through the nursery as far as its well, with the tank under the crushers.
Route nursery_to_its_well_by_the_crushers() {
    Route road = with_detour(through_the_nursery(), under_the_crushers_and_back());
    road.erase(std::ranges::find(road, "1406", &Leg::room), road.end());
    return road;
}

}  // namespace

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

Route console_to_the_trader_for_the_hopper() {
    Route road = console_to_trader_and_back();
    // Straight to him: the cartridges of his stockroom and its lofts are taken.
    const auto shop = std::ranges::find(road, "1107", &Leg::room);
    road.erase(shop, std::ranges::find(shop + 1, road.end(), "1107", &Leg::room));
    road = replacing(road, {sorting_hall, "1107", {trade_for_the_hopper(8.5), walk_to(17, 5)}});
    // The console has broken the lid: back down onto the lift beneath it, and down.
    return replacing(road, {sorting_hall, "1208", {walk_to(2, 3), walk_to(4.5, 5), walk_to(9, 11), ride_elevator_to(nursery)}});
}

// clang-format on

Route full_game() {
    const Route stretches[] = {
        // The kilns before the spin jump; then the cisterns, with their column and their ferry on
        // the way back up.
        kilns_before_the_spin_jump(),
        kilns_lift_to_the_column(),
        from_arrival_in(cisterns, console_to_first_pump()),
        joined({second_pump_to_landing, landing_to_pen, pen_to_den}),
        by_way_of(den_to_hub(),
                  joined({down_the_column_and_up_again, up_the_ferry_and_back, ferry_to_the_hub})),
        // What the cold kilns hold, the fan shaft on the way to the curtain, and the flues with
        // the tank past their plate, the cartridge in their pit and the one over their last gate.
        hub_to_kilns(),
        from_arrival_in(kilns, cold_kilns_for_what_they_hold()),
        kilns_lift_to_the_cistern_lift(),
        by_way_of(hub_to_the_curtain(), up_the_fan_shaft_to_its_health_and_back()),
        curtain_to_the_flues_lift(),
        with_detour(flues_from_the_shaft(), past_the_plate_to_the_tank_and_back()),
        second_vent_to_the_boss(),
        by_way_of(with_detour(third_vent_and_home(), down_to_the_cartridge_in_the_pit()),
                  up_to_the_cartridge_over_the_last_gate()),
        // The radio dies, and the decoder lies in the wreck.
        joined({flues_lift_to_the_suit, suit_to_the_console, console_to_hollow,
                elevator_to_the_chimney_and_back, elevator_to_well, well_to_wreck,
                through_the_wreck, wreck_to_the_console, console_to_the_nursery}),
        // Round the nursery's well for its last cartridge, up to the trader for the hopper, and
        // down again to the lab and the end.
        nursery_to_its_well_by_the_crushers(),
        joined({round_the_nursery_well_for_its_items, console_to_the_trader_for_the_hopper,
                nursery_to_the_lab, lab_station_to_the_duel, escape_from_the_lab,
                continue_in_the_cabin}),
    };
    Route road;
    for (const Route& stretch : stretches) road.insert(road.end(), stretch.begin(), stretch.end());
    return road;
}

}  // namespace walkthrough
