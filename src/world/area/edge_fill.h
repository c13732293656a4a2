#pragma once

// Nothing is built beyond the area, so what meets its edge is carried on, unseen, for one more
// cell: the player keeps its floor, or its water, until the screen has changed.

#include "core/camera.h"

void fill_liquid_edges(Game& game, const obj_camera& limits);
/// Only a wall that ends a run along the edge is carried on, as only that borders a passage.
void fill_wall_edges(Game& game, const obj_camera& limits);
