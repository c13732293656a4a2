#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game.h"

// The palette under the screen grid: 15 by 8 codes, each an object's number or a mark.

namespace palette_code {
inline constexpr int empty = -1;
inline constexpr int left = -2;     ///< Part of the icon to the left.
inline constexpr int up = -3;       ///< Part of the icon above.
inline constexpr int up_left = -4;  ///< Part of the icon above and to the left.
}  // namespace palette_code

inline constexpr int palette_columns = 15;
inline constexpr int palette_rows = 8;
/// Row 7 is kept but never shown.
inline constexpr int palette_shown_rows = 7;
inline constexpr int tile_object = 12;

enum class EditMode { tileset, wall, enemy, hazard, lab };

/// What a palette key chooses: keys 1 to 7.
struct PaletteMode {
    EditMode mode;
    int tileset;  ///< For the tileset modes; -1 leaves the current one.
    int line;     ///< The console's line about it.
};

/// By key, from "1".
const std::array<PaletteMode, 7>& palette_modes();

/// Indexed [column][row].
using PaletteCells = std::array<std::array<int, palette_rows>, palette_columns>;

/// The codes of a mode, row by row. A tileset's table holds a tile for each of its tiles.
std::vector<int> palette_table(const Game& game, EditMode mode, int tileset);

/// Entry n at column n mod 15, row n div 15; past the table, or at a number the game has no type
/// for, the cell is empty. A mark beside or below an empty cell is empty too.
PaletteCells fill_palette(const std::vector<int>& table);

/// The cell whose icon a mark belongs to; a cell that is no mark is its own.
struct PaletteCell {
    int i = 0;
    int j = 0;
};
PaletteCell palette_owner(const PaletteCells& cells, PaletteCell cell);
/// How many columns and shown rows an icon's marks give it, from its own cell.
PaletteCell palette_span(const PaletteCells& cells, PaletteCell owner);
/// The scale that fits a picture of `size` pixels into `room` pixels, never enlarging it.
double palette_fit(Vec2 size, Vec2 room);

/// The number of a separate palette icon drawn for a few objects, or nothing. The palette draws
/// each object's own sprite instead.
std::optional<int> get_palette_sprite(int obj);

/// The objects that go on the foreground layer when picked from the palette, drawn or filled.
bool foreground_on_pick(int obj);
bool foreground_on_draw_tool(int obj);
bool foreground_on_fill_tool(int obj);
