#pragma once

// Water, and how the pumps of the cisterns take it away.

#include "world/liquid.h"

/// The surface of a pool. Rows of it inside deeper water mark the stages of a stepwise drain.
struct obj_lavacen : obj_lavatop {};
struct obj_lavadeep : obj_lavatop {};
/// The ends of a surface, which curl up against the walls of the pool.
struct obj_pool_edge_left : obj_lavacen {};
struct obj_pool_edge_right : obj_lavacen {};

/// Removes every liquid of the area.
void process_drain_water(Game& game);
/// Drains the area down to the marker row of the current water level.
void process_drain_water_segmented(Game& game);
