#pragma once

#include "player/player.h"

/// What entering or leaving a liquid means for each vehicle.
void check_water(obj_player& player);
void player_start_swim(obj_player& player);
void player_start_breath(obj_player& player);
/// The breath timer has fired.
void breathe_out(obj_player& player);
