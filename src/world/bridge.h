#pragma once

#include "world/wall.h"

/// One link of a sagging bridge. The unseen wall on it carries what walks; shots pass it.
struct obj_bridgenode : ACTOR, WallShake {};
