#pragma once

// What the tools offer to the program's scene table.

#include "platform/engine.h"

/// The creation of the scene that empties "map4" and "map5" and ends the program.
void run_clear_maps_4_and_5(platform::Engine& engine);
