/*
 * Builds the editor's palette from fixed tables of object numbers and answers questions about its
 * cells. A mode chosen from palette_modes goes to palette_table for a flat list of codes, which
 * fill_palette lays out on the grid and rids of marks that lead nowhere. On that grid,
 * palette_owner leads from a mark to its icon's own cell, and palette_span measures the icon from
 * there. The remaining functions are plain lookups by object number or size and keep no state.
 */
#include "editor/palette.h"

#include <algorithm>

#include "core/object_table.h"
#include "editor/editor_text.h"

namespace {

// Short names, so that the tables below read as the palette looks.
constexpr int no = palette_code::empty;
constexpr int lt = palette_code::left;
constexpr int up = palette_code::up;
constexpr int ul = palette_code::up_left;

// Walls, doors, blocks and props. Numbers the game has no type for stay empty.
const std::vector<int> wall_table{
    2,   174, 181, 183, 186, 190, 175, 179, 176, 177, 178, 232, 180, 165, 132,  //
    130, 131, 173, 105, 182, 128, 148, 270, 188, 189, 225, 224, 194, 195, 196,  //
    198, 197, 199, 150, 201, 149, 203, 204, 205, 206, 207, 208, 209, 210, 211,  //
    212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 231, 230, 227,  //
    228, 229, 187, 184, 200, 202, 157, 154, 120, 126, 121, 122, 123, 124, 125,  //
    226};

// Enemies and bosses, each icon two cells wide and two high.
const std::vector<int> enemy_table{
    255, lt, 250, lt,  251, lt, 252, lt, 280, lt,  235, lt,  254, lt,  no,  //
    up,  ul, up,  ul,  up,  ul, up,  ul, up,  ul,  up,  ul,  up,  ul,  no,  //
    256, lt, no,  258, lt,  no, 296, lt, no,  262, lt,  273, lt,  271, lt,  //
    up,  ul, no,  up,  ul,  no, up,  ul, no,  up,  ul,  up,  ul,  up,  ul,  //
    265, lt, 275, lt,  279, lt, 248, lt, 274, lt,  394, lt,  364, lt,  no,  //
    up,  ul, up,  ul,  up,  ul, up,  ul, up,  ul,  up,  ul,  up,  ul,  no};

// Hazards, liquids, pickups, lifts and machines.
const std::vector<int> hazard_table{
    240, 155, 156, 148, 145, 139, 147, 146, 138, 144, 137, 143, 142, 141, 140,  //
    152, 153, 237, 238, 161, 162, 103, lt,  no,  no,  116, lt,  no,  no,  no,   //
    134, 135, 136, 118, lt,  24,  lt,  75,  245, 117, lt,  ul,  no,  no,  no,   //
    up,  up,  up,  108, lt,  110, lt,  113, lt,  111, ul,  112, lt,  115, lt,   //
    107, lt,  114, lt,  ul,  up,  ul,  up,  ul,  up,  no,  up,  370, 171, lt};

// The laboratory and the late areas.
const std::vector<int> lab_table{
    406, lt, 408, no, 26,  lt, 127, lt,  413, lt,  411, lt,  414, lt,  104,  //
    up,  ul, no,  no, up,  ul, up,  ul,  up,  ul,  up,  ul,  up,  ul,  no,   //
    417, lt, 420, lt, 415, lt, 160, 421, no,  236, lt,  426, 404, 441, lt,   //
    up,  ul, up,  ul, up,  ul, 119, no,  no,  up,  ul,  no,  no,  no,  no,   //
    418, lt, 106, lt, 437, lt, 442, lt,  449, 450, no,  no,  no,  no,  no,   //
    no,  no, up,  ul, 405, no, 439, no,  no,  no,  no,  no,  no,  no,  no};

bool is_mark(int code) {
    // This relies on the order of the codes: left, up and up_left are -2, -3 and -4, while empty
    // is -1 and so is no mark. A new mark must be numbered below left to be recognised.
    return code <= palette_code::left;
}

}  // namespace

// The position in the array is the key, so entry 0 answers key 1 and reordering the entries would
// move the keys. The first three share one edit mode and differ in their tileset and console line.
const std::array<PaletteMode, 7>& palette_modes() {
    static const std::array<PaletteMode, 7> modes{{
        {EditMode::tileset, 0, editor_line::tileset0_selected},
        {EditMode::tileset, 1, editor_line::tileset1_selected},
        {EditMode::tileset, 2, editor_line::tileset2_selected},
        {EditMode::wall, -1, editor_line::walls_selected},
        {EditMode::enemy, -1, editor_line::enemies_selected},
        {EditMode::hazard, -1, editor_line::hazards_selected},
        {EditMode::lab, -1, editor_line::lab_selected},
    }};
    return modes;
}

std::vector<int> palette_table(const Game& game, EditMode mode, int tileset) {
    switch (mode) {
        case EditMode::tileset: {
            const auto& tilesets = game.tiles.tileset_sprites;
            // An unknown tileset gives an empty table, which fill_palette turns into a wholly
            // empty palette.
            if (tileset < 0 || tileset >= std::ssize(tilesets)) return {};
            // The codes are all the same number here, so which tile a cell stands for has to be
            // told from its position, not from its code.
            return std::vector<int>(tilesets[static_cast<std::size_t>(tileset)].size(),
                                    tile_object);
        }
        case EditMode::wall: return wall_table;
        case EditMode::enemy: return enemy_table;
        case EditMode::hazard: return hazard_table;
        case EditMode::lab: return lab_table;
    }
    return {};
}

// Works in two passes: the first places the codes that are known, the second checks the marks
// against what was placed. Entries past the 120 cells are dropped.
PaletteCells fill_palette(const std::vector<int>& table) {
    PaletteCells cells;
    for (auto& column : cells) column.fill(palette_code::empty);
    const std::size_t room = std::size_t{palette_columns} * palette_rows;
    for (std::size_t n = 0; n < table.size() && n < room; ++n) {
        const int code = table[n];
        const bool known = is_mark(code) || (code > 0 && object_row(code) != nullptr);
        // Entry 17, for example, lands at column 2, row 1. This is why the tables above are
        // written 15 codes to a line: moving one entry shifts those after it and can part marks
        // from their icon.
        cells[n % palette_columns][n / palette_columns] = known ? code : palette_code::empty;
    }
    // A mark whose icon is gone, or that points off the palette, is empty too.
    for (int j = 0; j < palette_rows; ++j) {
        for (int i = 0; i < palette_columns; ++i) {
            int& code = cells[i][j];
            if (!is_mark(code)) continue;
            const PaletteCell owner = palette_owner(cells, {i, j});
            const int owned =
                owner.i >= 0 && owner.j >= 0 ? cells[owner.i][owner.j] : palette_code::empty;
            // A mark has to point straight at an object, not at another mark. In the enemy table
            // 255 has marks to its right, below it and diagonally; if the game had no type 255,
            // all three would be emptied with it. The order of the visits does not matter, since a
            // mark and an empty cell are refused alike.
            if (owned <= 0 || is_mark(owned)) code = palette_code::empty;
        }
    }
    return cells;
}

// Takes a single step and does not check where it lands: a left mark in column 0 gives column -1,
// which fill_palette tests for. On a filled palette such marks are already gone. A cell off the
// palette comes back unchanged.
PaletteCell palette_owner(const PaletteCells& cells, PaletteCell cell) {
    if (cell.i < 0 || cell.i >= palette_columns || cell.j < 0 || cell.j >= palette_rows)
        return cell;
    switch (cells[cell.i][cell.j]) {
        case palette_code::left: return {cell.i - 1, cell.j};
        case palette_code::up: return {cell.i, cell.j - 1};
        case palette_code::up_left: return {cell.i - 1, cell.j - 1};
        default: return cell;
    }
}

// Follows left marks along the owner's row and up marks down its column; the diagonal marks are
// not looked at. For 255 in the enemy table it finds one of each, then meets the next icon, and
// gives 2 by 2. An owner off the palette counts as 1 by 1.
PaletteCell palette_span(const PaletteCells& cells, PaletteCell owner) {
    PaletteCell span{1, 1};
    if (owner.i < 0 || owner.i >= palette_columns || owner.j < 0 || owner.j >= palette_rows)
        return span;
    while (owner.i + span.i < palette_columns &&
           cells[owner.i + span.i][owner.j] == palette_code::left)
        ++span.i;
    // The hidden last row is left out, so an icon in row 6 is one cell high whatever stands below
    // it.
    while (owner.j + span.j < palette_shown_rows &&
           cells[owner.i][owner.j + span.j] == palette_code::up)
        ++span.j;
    return span;
}

double palette_fit(Vec2 size, Vec2 room) {
    // A size of zero would divide by zero below, so it keeps scale 1.
    if (size.x <= 0 || size.y <= 0) return 1;
    // The tighter side decides: 64 by 32 pixels in a 32 by 32 room gives 0.5, and a 16 by 16
    // picture stays at 1.
    return std::min({1.0, room.x / size.x, room.y / size.y});
}

std::optional<int> get_palette_sprite(int obj) {
    struct Icon {
        int obj;
        int sprite;
    };
    static constexpr std::array<Icon, 10> icons{{{267, 285},
                                                 {266, 289},
                                                 {249, 286},
                                                 {248, 284},
                                                 {2, 161},
                                                 {174, 163},
                                                 {181, 366},
                                                 {183, 371},
                                                 {186, 213},
                                                 {128, 192}}};
    const auto* const found = std::ranges::find(icons, obj, &Icon::obj);
    if (found == icons.end()) return std::nullopt;
    return found->sprite;
}

// The three foreground lists differ and cannot be merged. Objects 155 and 156 are in all of them,
// 237 is in those for picking and drawing, 75 and 245 count for picking alone, and 11, 163 and 164
// for filling alone.
bool foreground_on_pick(int obj) {
    return obj == 155 || obj == 156 || obj == 237 || obj == 75 || obj == 245;
}

bool foreground_on_draw_tool(int obj) {
    return obj == 237 || obj == 155 || obj == 156;
}

bool foreground_on_fill_tool(int obj) {
    return obj == 11 || obj == 163 || obj == 164 || obj == 155 || obj == 156;
}
