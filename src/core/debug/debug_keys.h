#pragma once

#include "core/game_manager.h"

// These act only in play entered from the level editor.

/// Runs the command on a key, if it has one. The pause menu's debug page calls this too.
void run_debug_key(GAME_MANAGER& manager, Key key);
/// Ends the test play.
void debug_leave_play(GAME_MANAGER& manager);
/// Once a frame. Holding the gamepad's chord for three seconds ends the test play.
void watch_debug_chord(GAME_MANAGER& manager);
