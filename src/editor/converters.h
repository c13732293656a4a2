#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/files/json.h"

// The older room formats: ini room files "rsCCRR.ini", and per-room files "CCRR.rm" that hold a
// room record without its map marks.

/// Ini room files of columns and rows 00 to 10 to per-room files.
void convert_ini_to_rm(Game& game);
/// Gives every instance of every per-room file its object's own sprite.
void convert_rm_formatting(Game& game);
/// Replaces older tile references ("__" and more) through "tile_conversion_table", then ends.
void tool_convert_tileset_format(Game& game);
/// A reference the table has, replaced; any other as it was.
std::string process_convert_tile_sprite_indexes(const platform::Json& table,
                                                const std::string& reference);
/// Gathers every per-room file into the first map file that does not exist yet. Writes nothing,
/// and answers false, when there is no room to gather or no map number left.
bool editor_convert_rm_to_map(Game& game);
void save_wrapper_to_file(Game& game, std::string_view name, const platform::OrderedJson& record);
