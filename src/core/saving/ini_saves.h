#pragma once

#include "core/game.h"
#include "platform/files/ini.h"

// The older slot format, an ini file. The game no longer uses it. It holds no parked suit, play
// time, chosen palette, vehicle or finished mark, and leaves those globals alone.

// These read and write the file `save_cur` at once.
void init_savefile1(Game& game);
void save_savefile1(Game& game);
void load_savefile1(Game& game);
/// For the level editor: only the map, the rooms and the state of the world.
void load_savefile_false(Game& game, bool editor_hassuit);

// These make a request, as those of core/saves.h do.
void init_savefile_ini(Game& game);
void save_savefile_ini(Game& game);
void load_savefile_ini(Game& game);

/// Applies a slot. A value that is missing or unusable takes its default.
void load_save_async_ini(Game& game, const platform::Ini& slot);
