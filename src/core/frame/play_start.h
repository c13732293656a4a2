#pragma once

#include "core/game.h"

// The ways into an area that has no player yet. Each begins where the progress says.

/// A new game or a continued one.
void start_play_scene(Game& game);
/// The level editor's test room.
void start_test_scene(Game& game);
/// After a death, once the slot has been applied.
void respawn_in_saved_area(Game& game);
