#pragma once

// Whether, and where, the cat may get out of a vehicle.

#include "player/player.h"

/// The suit's answer to the eject button.
void request_dismount(obj_player& player);

/// Not beside the area's edge or a shoot door.
bool may_leave_sub(const obj_player& player);
/// The cat cannot shoot, so no door stays open for it.
void close_shoot_doors(Game& game);
