// The lab: the ride down, the pod, the duel and the escape.

#include "walkthrough/route.h"

namespace walkthrough {

using maps::lab;
using maps::nursery;

// clang-format off

Route down_into_the_lab() {
    return {
        {nursery, "1610", {ride_elevator_to(lab)}},
        {lab, "1614", {ride_out_the_lift_fight()}},
        {lab, "1620", {walk_to(20, 11)}},
        {lab, "1720", {use_station()}},
    };
}

// Takes up in 1720, the room where the ride down ends at its station, so the two roads join
// without a gap.
Route lab_station_to_the_pod() {
    return {
        {lab, "1720", {walk_to(21, 11)}},
        {lab, "1820", {beat_pod(), walk_to(20, 11)}},
    };
}

Route station_to_the_duel() {
    return {
        {lab, "1920", {use_station(), shoot_through_to(20, 11)}},
        {lab, "2020", {beat_duel()}},
    };
}

Route escape_from_the_lab() {
    // A room's name is its column and then its row, and rows count on past the room's foot: row 23
    // in 2220 is row 11 of 2221, the next leg's room. The first leg starts in 2020, where the duel
    // was fought.
    return {
        {lab, "2020", {walk_to(20, 11)}},
        {lab, "2120", {walk_to(20, 11)}},
        {lab, "2220", {walk_to(9, 11), drop_through_to(10, 23)}},
        {lab, "2221", {escape_to_the_title()}},
    };
}

Route continue_in_the_cabin() { return {{lab, "2522", {start_game()}}}; }

// clang-format on

}  // namespace walkthrough
