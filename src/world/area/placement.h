#pragma once

#include "world/map/map_file.h"

/// Creates a room's instances, its corner at `corner`, and runs their room methods. A name that is
/// no object type, or no method for that type, is logged and skipped.
void place_instances(Game& game, MapFile& map, const RoomRecord& room, Vec2 corner);
