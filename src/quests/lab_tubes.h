#pragma once

// The two lab tanks of the final rooms, which the scenes find, set in front and hoist.

#include "core/quest.h"

/// Finds the tanks (`tubeleft` is the one furthest left) and sets them, their liquid and the
/// chains in front of the room, behind whatever floats in them.
void find_lab_tubes(obj_controller& quest);

/// One tick of the hoist: every tank, with its walls and liquid, every chain, bubble and splash,
/// and the floating figure's rest height move a pixel up (-1) or down (1). True once a tank has
/// arrived; with no tanks at all there is nothing to move, and it is done.
bool lift_lab_tubes(obj_controller& quest, int way, double* rest_height);
