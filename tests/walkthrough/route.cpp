// The roads, each made of the stretches that the files beside it hold, an area to a file.

#include "walkthrough/route.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "walkthrough/stretches/stretches.h"

namespace walkthrough {

void append(Route& road, std::initializer_list<Route (*)()> stretches) {
    for (const auto stretch : stretches) {
        for (Leg& leg : stretch()) road.push_back(std::move(leg));
    }
}

Route joined(std::initializer_list<Route (*)()> stretches) {
    Route road;
    append(road, stretches);
    return road;
}

Route with_detour(Route stretch, const Route& detour) {
    const Leg& first = detour.front();
    const auto at = std::ranges::find_if(
        stretch, [&](const Leg& leg) { return leg.map == first.map && leg.room == first.room; });
    stretch.insert(at, detour.begin(), detour.end());
    return stretch;
}

Route by_way_of(Route stretch, const Route& detour) {
    const Leg& first = detour.front();
    const auto at = std::ranges::find_if(
        stretch, [&](const Leg& leg) { return leg.map == first.map && leg.room == first.room; });
    const auto rest = stretch.erase(at);
    stretch.insert(rest, detour.begin(), detour.end());
    return stretch;
}

Route from_arrival_in(int map, Route stretch) {
    stretch.erase(stretch.begin(), std::ranges::find(stretch, map, &Leg::map));
    return stretch;
}

Route replacing(Route stretch, Leg leg) {
    const auto at = std::ranges::find_if(stretch.rbegin(), stretch.rend(), [&](const Leg& old) {
        return old.map == leg.map && old.room == leg.room;
    });
    if (at != stretch.rend()) *at = std::move(leg);
    return stretch;
}

using maps::cisterns;
using maps::hollow;
using maps::kilns;
using maps::sorting_hall;

namespace {

Route nursery_to_the_lab_by_its_tank() {
    return with_detour(nursery_to_the_lab(), under_the_crushers_and_back());
}

}  // namespace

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
