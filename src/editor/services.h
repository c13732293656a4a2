#pragma once

// What the tools offer to the program's scene table.

#include "platform/engine.h"

/// The creation of the scene that empties "map4" and "map5" and ends the program.
void run_clear_maps_4_and_5(platform::Engine& engine);

// The converters of the older room formats, each followed by the end of the program.
void run_convert_ini_to_rm(platform::Engine& engine);
void run_convert_room_formatting(platform::Engine& engine);
void run_tileset_sprite_reference_converter(platform::Engine& engine);
void run_create_map_from_rms(platform::Engine& engine);
