#pragma once

#include "enemies/enemy.h"

/// A stun that only looks like one: the enemy goes on with what it was doing, unless it does not
/// act in that routine while stunned (`acts_while_stunned`). It ends early when that routine moves
/// on to another.
void gary_state_stun(obj_enemy& enemy);
