#pragma once

#include <vector>

#include "fuzz/random_play/outing.h"

/// One for each room of the shipped maps, at a spot where the suit can stand.
std::vector<Venue> shipped_venues(platform::Random& random);
/// Made-up areas that between them hold every placeable object and every enemy.
std::vector<Venue> generated_venues(platform::Random& random);
