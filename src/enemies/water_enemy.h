#pragma once

#include "enemies/behaviour.h"

/// The family of enemies that live in water. A member's `room_start` finds out whether it is high
/// and dry, and a drain runs that again.
struct obj_water_enemy : MovingEnemy {};
