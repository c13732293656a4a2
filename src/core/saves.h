#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "core/save_record.h"

// These only make the request. DATA_MANAGER finishes the work when it completes.

/// Resets the progress to a new game's and writes a fresh slot. Does nothing while `saving.busy()`.
void init_savefile(Game& game);
void save_savefile(Game& game);
void save_savefile_endgame(Game& game);
/// Continues from the slot `save_cur`, or respawns from it.
void load_savefile(Game& game);

/// Takes the progress and the map from a slot that is in use.
void load_save_async(Game& game, const Slot& slot);

// What the slot formats are built on.

/// The game that a new start would be, from the title or from the level editor.
SaveRecord new_game_record(Game& game);
/// The game as it stands, to go on from the player's position. Nothing without a player.
std::optional<SaveRecord> record_of_play(Game& game);
void request_slot_save(Game& game, std::string text);

/// Makes a change to the save area permanent where storage needs that.
void switch_save_end(Game& game);
void switch_saveload_begin(Game& game);
