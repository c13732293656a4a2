// The palette and the four tools that act on the screen grid with the mouse.

#include <cmath>

#include "core/editor_support.h"
#include "core/object_table.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "sprites/editor/tools.h"
#include "world/map/tiles.h"

namespace {

using platform::MouseButton;
namespace layout = editor_layout;

// Handles the mouse over the palette and over the screen grid. palette_hover turns a click into a
// selected object, and editor_handle_grid_mouse finds the cell under the pointer and lets the
// current tool act on the current layer there. The dropper and the spawn choice take two steps:
// the held button raises a flag, and the first later frame with the pointer on the grid and no
// button down completes them. Placed cells draw their uids from one counter in obj_editor.
constexpr double hover_easing = 0.4;
constexpr double selection_easing = 0.2;
constexpr Vec2 palette_size{264, 112};
constexpr Vec2 grid_size{303, 191};

bool has_selection(const obj_editor& editor) {
    return editor.palette_obj_selected > 0;
}

// Falls back to "spr_none" for a missing row or an empty name, so a written cell's sprite name is
// not left blank.
std::string object_sprite_name(int obj) {
    const ObjectRow* row = object_row(obj);
    return row && !row->sprite.empty() ? std::string(row->sprite) : std::string("spr_none");
}

Layer other(Layer layer) {
    return layer == Layer::player ? Layer::foreground : Layer::player;
}

/// The cell the pointer is over, when it is over the grid.
std::optional<CellSpot> pointed_cell(const Game& game) {
    if (!mouse_inside_region(game, layout::grid_corner, grid_size)) return std::nullopt;
    // Not negative inside the region, so cutting off the fraction gives the right cell.
    const Vec2 offset = game.pointer() - layout::grid_corner;
    const CellSpot spot{static_cast<int>(offset.x) / cell_size,
                        static_cast<int>(offset.y) / cell_size};
    // Callers index the layer arrays with this spot unchecked, so one beyond the last column or
    // row must not get out.
    return spot.on_grid() ? std::optional(spot) : std::nullopt;
}

void write_cell(obj_editor& editor, EditorCell& cell) {
    // Drops the properties and methods of the former object, which would otherwise pass to the new
    // one.
    cell.clear();
    cell.obj = editor.palette_obj_selected;
    cell.spr = cell.obj == tile_object ? selected_tile_id(editor) : object_sprite_name(cell.obj);
    cell.xscale = editor.cursor_xscale;
    cell.yscale = editor.cursor_yscale;
    cell.rotation = editor.cursor_rotation;
    // Each write takes a new uid, even where a tile replaces a tile; uid_current holds the next
    // one to give out.
    cell.uid = editor.uid_current++;
}

// Looks at the player layer first and at the foreground only if that is empty. While the button is
// held this runs every frame, so the last cell touched is the one picked.
void pick(obj_editor& editor, CellSpot spot) {
    const EditorCell& player = editor.cell(Layer::player, spot);
    const EditorCell& foreground = editor.cell(Layer::foreground, spot);
    const EditorCell* picked = !player.empty()       ? &player
                               : !foreground.empty() ? &foreground
                                                     : nullptr;
    // With an object already selected the layer stays as it was.
    if (!has_selection(editor)) {
        editor.grid_layer = picked == &foreground ? Layer::foreground : Layer::player;
    }
    // Raised for an empty cell too, so that the release then clears the selection through
    // no_object.
    editor.dropperflag = true;
    if (!picked) {
        editor.drop = no_object;
        return;
    }
    editor.drop = picked->obj;
    editor.cursor_xscale = picked->xscale;
    editor.cursor_yscale = picked->yscale;
    editor.cursor_rotation = picked->rotation;
}

void take_pick(obj_editor& editor) {
    editor.dropperflag = false;
    editor.palette_obj_selected = editor.drop;
    // Returns to the tool in use before the dropper, which cursor_change remembered.
    cursor_change(editor, editor.last_tool);
    editor.scr_cout(object_get_description(editor.game(), editor.palette_obj_selected));
}

void select_with_hand(obj_editor& editor, CellSpot spot, bool went_down) {
    // Switches layer only on the press, as a held button would flip it every frame. Repeated
    // clicks on a cell filled in both layers alternate between the two objects.
    if (went_down) {
        const bool player_used = !editor.cell(Layer::player, spot).empty();
        const bool foreground_used = !editor.cell(Layer::foreground, spot).empty();
        if (editor.grid_layer == Layer::foreground && player_used) {
            editor.grid_layer = Layer::player;
        } else if (editor.grid_layer == Layer::player && foreground_used) {
            editor.grid_layer = Layer::foreground;
        }
    }
    if (!editor.cell(editor.grid_layer, spot).empty()) editor_get_tile_properties(editor, spot);
}

// Runs every frame while the button is held, so the arrow draws along the pointer's path;
// went_down marks the first frame.
void act_with_left_button(obj_editor& editor, CellSpot spot, bool went_down) {
    // A pending spawn choice takes the click for itself: no focus moves and no tool acts.
    if (editor.set_spawn) {
        editor.spawn_flag = true;
        return;
    }
    editor.grid_focus = spot;
    editor_clear_properties_pane(editor);
    switch (editor.edit_tool) {
        case EditTool::arrow:
            if (!has_selection(editor)) break;
            editor_draw_tile(editor, spot);
            editor_get_tile_properties(editor, spot);
            break;
        case EditTool::brush: {
            const EditorCell& cell = editor.cell(editor.grid_layer, spot);
            const int target = cell.empty() ? no_object : cell.obj;
            // With a selection, a cell that already holds that object needs no fill. Without one
            // the brush erases the region, so an empty cell has nothing to offer.
            if (has_selection(editor) ? target != editor.palette_obj_selected : !cell.empty()) {
                editor_fill_tile(editor, target, spot);
            }
            break;
        }
        case EditTool::dropper: pick(editor, spot); break;
        case EditTool::hand: select_with_hand(editor, spot, went_down); break;
        case EditTool::pencil: break;
    }
}

// Stores the middle of the cell, so spot {2, 3} gives 2.5 and 3.5 cells. The preferences get a
// copy here but reach the disk only when a test play starts.
void set_spawn_point(obj_editor& editor, CellSpot spot) {
    editor.spawn = {cell_size * spot.i + cell_size / 2.0, cell_size * spot.j + cell_size / 2.0};
    EditorPreferences& prefs = editor.game().editor_prefs;
    prefs.editor_spawn_x = editor.spawn.x;
    prefs.editor_spawn_y = editor.spawn.y;
    editor.set_spawn = false;
    editor.spawn_flag = false;
    cursor_change(editor, editor.edit_tool);
}

}  // namespace

void scr_editor_palette_reset(obj_editor& editor) {
    editor.palette =
        fill_palette(palette_table(editor.game(), editor.edit_mode, editor.current_tileset));
    // Selects whatever the first cell holds; a code of zero or less there means nothing is
    // selected.
    editor.palette_obj_selected = editor.palette[0][0];
    editor.palette_cur = PaletteCell{0, 0};
    editor.palette_tile = {0, 0};
}

void cursor_change(obj_editor& editor, EditTool tool) {
    // Choosing the dropper twice must not store the dropper itself, or take_pick would never get
    // back to another tool.
    if (tool == EditTool::dropper && editor.edit_tool != EditTool::dropper) {
        editor.last_tool = editor.edit_tool;
    }
    editor.edit_tool = tool;
}

// A pending spawn choice overrides the tool's own pointer.
SpriteId pointer_sprite(const obj_editor& editor) {
    if (editor.set_spawn) return spr_cursor_spawn;
    switch (editor.edit_tool) {
        case EditTool::brush: return spr_cursor_brush;
        case EditTool::hand: return spr_cursor_hand;
        case EditTool::dropper: return spr_cursor_dropper;
        case EditTool::arrow:
        case EditTool::pencil: return spr_cursor_arrow;
    }
    return spr_cursor_arrow;
}

// Answers an empty string when the tileset is out of range or the palette cell lies past the
// tileset's last tile.
std::string selected_tile_id(const obj_editor& editor) {
    const auto& tilesets = editor.game().tiles.tileset_sprites;
    if (editor.current_tileset < 0 || editor.current_tileset >= std::ssize(tilesets)) return {};
    const auto& ids = tilesets[static_cast<std::size_t>(editor.current_tileset)];
    const int number = palette_columns * editor.palette_tile.j + editor.palette_tile.i;
    return number < std::ssize(ids) ? ids[static_cast<std::size_t>(number)] : std::string();
}

SpriteId cell_sprite(const Game& game, const EditorCell& cell) {
    if (cell.obj == tile_object) return process_convert_tile_sprite(game, cell.spr);
    return game.sprites.named(cell.spr);
}

void editor_draw_tile(obj_editor& editor, CellSpot spot) {
    EditorCell& cell = editor.t_layer()[spot.i][spot.j];
    const int selected = editor.palette_obj_selected;
    // Keeps the uid and the methods of an object drawn over by its own kind, as happens each frame
    // the button is held. Tiles go on to be rewritten, since they all share one object number and
    // may differ in their id.
    if (!cell.empty() && cell.obj == selected && selected != tile_object) return;
    write_cell(editor, cell);
}

// Fills the region joined through the four sides, by recursion. Cells match on the object number
// alone, so different tiles count as one region. Without a selection the target must not be
// no_object: a cleared cell would match again and the calls would not end. The brush checks this
// before calling.
void editor_fill_tile(obj_editor& editor, int target, CellSpot spot) {
    // A region holds at most the 228 cells of a layer, which bounds the depth.
    EditorCell& cell = editor.t_layer()[spot.i][spot.j];
    // Changed before the neighbours are visited, so that this cell no longer matches the target.
    // With nothing selected, clearing is all the fill does.
    cell.clear();
    if (has_selection(editor)) write_cell(editor, cell);
    const std::array<CellSpot, 4> neighbours{
        {{spot.i + 1, spot.j}, {spot.i - 1, spot.j}, {spot.i, spot.j + 1}, {spot.i, spot.j - 1}}};
    for (const CellSpot next : neighbours) {
        if (!next.on_grid()) continue;
        const EditorCell& there = editor.t_layer()[next.i][next.j];
        const bool matches = target == no_object ? there.empty() : there.obj == target;
        // Stops where target and selection are the same object, since a freshly written cell would
        // still match.
        if (matches && !(has_selection(editor) && target == editor.palette_obj_selected)) {
            editor_fill_tile(editor, target, next);
        }
    }
}

void palette_hover(obj_editor& editor) {
    Game& game = editor.game();
    if (!mouse_inside_region(game, layout::palette_corner, palette_size)) {
        editor.palette_hov.reset();
        return;
    }
    const Vec2 offset = game.pointer() - layout::palette_corner;
    // Held to the last column and row, because the hover region may reach past the last whole
    // cell.
    const PaletteCell cell{
        std::min(static_cast<int>(offset.x) / layout::palette_cell, palette_columns - 1),
        std::min(static_cast<int>(offset.y) / layout::palette_cell, palette_shown_rows - 1)};
    const Vec2 at =
        layout::palette_corner + Vec2{double(cell.i), double(cell.j)} * layout::palette_cell;
    // Jumps to the cell when the pointer enters, then covers 0.4 of the remaining distance per
    // call: 50 away becomes 30, then 18.
    editor.palette_hov =
        editor.palette_hov ? *editor.palette_hov + (at - *editor.palette_hov) * hover_easing : at;

    if (!game.input.mouse.pressed(MouseButton::left)) return;
    // A new pick starts upright and unmirrored, whatever the last object was turned to.
    editor.cursor_rotation = 0;
    editor.cursor_xscale = editor.cursor_yscale = 1;
    editor.palette_cur = cell;
    editor.palette_tile = cell;
    const int code = editor.palette[cell.i][cell.j];
    editor.grid_layer = foreground_on_pick(code) ? Layer::foreground : Layer::player;
    // A large object's icon covers several cells; a click on a covered one selects the object of
    // the cell that owns it.
    const PaletteCell owner = palette_owner(editor.palette, cell);
    editor.palette_obj_selected = editor.palette[owner.i][owner.j];
    if (code <= palette_code::left) {
        // Moves the selector to the owning cell, while palette_tile keeps the cell that was
        // clicked.
        editor.palette_cur = owner;
    } else if (code != palette_code::empty && editor.edit_tool == EditTool::hand) {
        // The hand cannot place what was just picked, so the drawing tool takes over.
        cursor_change(editor, EditTool::arrow);
    }
    editor.scr_cout(object_get_description(game, editor.palette_obj_selected));
}

// Eases the selector's scale toward the object's size in cells, or toward 1 by 1 with no
// selection. For a sprite two cells wide the scale goes from 1 to 1.2, then to 1.36.
void update_selection_box(obj_editor& editor) {
    Vec2 goal{1, 1};
    if (has_selection(editor)) {
        const EditorCell shown{.obj = editor.palette_obj_selected,
                               .spr = editor.palette_obj_selected == tile_object
                                          ? selected_tile_id(editor)
                                          : object_sprite_name(editor.palette_obj_selected)};
        const platform::Sprite& shape = editor.game().sprites[cell_sprite(editor.game(), shown)];
        // A sprite without width keeps the 1 by 1 goal instead of shrinking the selector to
        // nothing.
        if (shape.width > 0)
            goal = {shape.width / double(cell_size), shape.height / double(cell_size)};
    }
    editor.palette_cur_scale =
        editor.palette_cur_scale + (goal - editor.palette_cur_scale) * selection_easing;
}

void editor_handle_grid_mouse(obj_editor& editor) {
    Game& game = editor.game();
    const platform::Buttons<MouseButton>& mouse = game.input.mouse;
    editor.grid_pointed = pointed_cell(game);
    // Off the grid nothing happens, and a raised dropper or spawn flag waits until the pointer
    // comes back.
    if (!editor.grid_pointed) return;
    const CellSpot spot = *editor.grid_pointed;

    if (mouse.held(MouseButton::left)) {
        act_with_left_button(editor, spot, mouse.pressed(MouseButton::left));
    } else if (mouse.pressed(MouseButton::right)) {
        // A right press on an empty cell turns to the other layer. On a filled cell the press
        // itself changes nothing; erasing begins with the next frame the button is held.
        if (editor.cell(editor.grid_layer, spot).empty())
            editor.grid_layer = other(editor.grid_layer);
    } else if (mouse.held(MouseButton::right)) {
        // Erases along the pointer's path in the current layer, which the press may just have
        // switched.
        editor.cell(editor.grid_layer, spot).clear();
        editor_clear_properties_pane(editor);
    } else {
        // Reached only with both buttons up, so a pick or a spawn point counts when the button is
        // let go.
        if (editor.dropperflag) take_pick(editor);
        if (editor.spawn_flag) set_spawn_point(editor, spot);
    }
}
