#pragma once

#include "core/game.h"

// These only make the request. DATA_MANAGER finishes the work when it completes.

/// Resets the progress to a new game's and writes a fresh slot.
void init_savefile(Game& game);
void save_savefile(Game& game);
void save_savefile_endgame(Game& game);
/// Continues from the slot `save_cur`, or respawns from it.
void load_savefile(Game& game);

/// Makes a change to the save area permanent where storage needs that.
void switch_save_end(Game& game);
void switch_saveload_begin(Game& game);
