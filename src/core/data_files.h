#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/files/json.h"

// Whole text files, read and written at once.

/// Writes the text and one zero byte. After a failure the old file stands and the player is told.
bool save_file(Game& game, std::string_view name, std::string text);
/// Null when the file is missing, larger than `most` or is not JSON.
platform::Json data_manager_load_json(const Game& game, std::string_view name,
                                      std::size_t most = platform::largest_file);
/// For a file that the game cannot do without. When the saved copy cannot be read, the player is
/// told and the shipped one stands in. Throws DataError when neither can be read.
std::string require_data(Game& game, std::string_view name, std::size_t most);

/// The text tables ship at some 160 KB.
inline constexpr std::size_t largest_text_table = std::size_t{16} << 20;

/// Logs a failed write and tells the player, who hears of that file again only after a write to it
/// has succeeded. Answers whether this one did.
bool check_write(Game& game, std::string_view name, const platform::FileResult& result);
