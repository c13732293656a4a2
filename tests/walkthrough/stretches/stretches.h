#pragma once

// How the stretches of the roads are joined, and the few stretches that only the roads made of
// them use. The stretches themselves live a file to an area beside this one.

#include <initializer_list>

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// Puts those stretches, one after the other, at the end of the road.
void append(Route& road, std::initializer_list<Route (*)()> stretches);
/// Stretches one after the other.
Route joined(std::initializer_list<Route (*)()> stretches);
/// A stretch with a detour in it, walked on entering the room of the stretch where it begins.
Route with_detour(Route stretch, const Route& detour);
/// A stretch with its leg in the room where a detour begins put aside for the detour, which comes
/// back to the road where that leg would have ended.
Route by_way_of(Route stretch, const Route& detour);
/// A stretch from its first leg in that map on, past the ride there that another way has taken.
Route from_arrival_in(int map, Route stretch);
/// A stretch with its last leg in that leg's room put in its place.
Route replacing(Route stretch, Leg leg);

/// From the console to the kilns' lift in the hall, and down it.
Route console_to_the_kilns();
/// From the foot of the kilns' lift in the hall to the cistern lift's car.
Route kilns_lift_to_the_cistern_lift();
/// Through the nursery as far as its well, with the tank under the crushers.
Route nursery_to_its_well_by_the_crushers();

}  // namespace walkthrough
