#pragma once

#include "core/game.h"

/// Tunes a vehicle's running engine loop to how far the vehicle moved since the frame began: a
/// faster craft sounds higher and louder.
void garypod_enginesound_mod(const Instance& vehicle, Voice enginesound);
