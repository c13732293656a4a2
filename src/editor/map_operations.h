#pragma once

#include "core/game.h"

// What the level editor does over a whole map, or over every map file.

struct obj_editor;

/// The first scratch slot of the tools: test plays and the scenario picker play in it, so that no
/// slot of a player is ever touched.
inline constexpr std::string_view scratch_slot = "save9.ini";

/// One more than the highest "id" in every map file, so that a new cell's uid is new.
Uid process_editor_tally_uids(const Game& game);
/// Numbers every instance of every map file from 0, map by map, room by room in column order. The
/// maps that cannot be decoded are left alone. False when any could not be written.
bool editor_define_uid(Game& game);
/// Writes the map summary "map.ini". False when it could not be written.
bool editor_save_map(obj_editor& editor);
/// A fresh game in the scratch slot, in the open room at the spawn point, then play.
void editor_test_room(obj_editor& editor);
/// Empties every room of "map4" and "map5"; a map that is missing or cannot be decoded stays.
void clear_maps_4_and_5(Game& game);
