// The level editor's picture, drawn afresh every frame from its state. The widgets draw themselves.

#include "core/object_table.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "hud/frames.h"
#include "hud/text_drawing.h"
#include "sprites/editor/editor.h"
#include "sprites/editor/tools.h"
#include "sprites/world/ground.h"
#include "sprites/world/liquids.h"
#include "sprites/world/save_station.h"

namespace {

namespace layout = editor_layout;

// Paints the editor's whole picture in one pass: editor_draw sets up the font and then runs the
// draw helpers in a fixed order, each landing over the ones before it. The helpers read the state
// that the key and mouse code leaves in obj_editor and assign nothing to its fields. Placed cells
// and the pointer's preview go through the same draw_cell, so a preview shows an object just as it
// will look once placed.
constexpr Color pointer_tint{0, 255, 0};
constexpr double pointer_alpha = 0.5;
constexpr Color focus_tint{255, 0, 255};
constexpr double focus_alpha = 0.4;
constexpr Color hover_tint{0, 255, 255};
constexpr double hover_alpha = 0.6;
constexpr Color spawn_choosing_tint{128, 0, 0};
constexpr Color spawn_tint{255, 255, 0};
constexpr double preview_alpha = 0.35;
constexpr int liquid_overlay_frame = 1;

// The top left corner of a cell in scene coordinates: spot {2, 3} lies two cells right of and
// three cells below the grid's corner.
Vec2 grid_cell_corner(CellSpot spot) {
    return layout::grid_corner + Vec2{double(spot.i), double(spot.j)} * cell_size;
}

// The frames at the right and the bottom take their far edges from the scene's size, so they
// stretch with it, while the inner edges stay fixed.
void draw_panels(obj_editor& editor) {
    Graphics& graphics = editor.graphics();
    const Size scene = editor.game().scene().size;
    const double right = scene.width;
    const double bottom = scene.height;
    draw_frame(graphics, {32, 3}, {356, 212});
    draw_frame(graphics, {392, 0}, {right, 216});
    draw_frame(graphics, {32, 248}, {324, bottom});
    draw_frame(graphics, {392, 220}, {right, bottom});
}

void draw_room_information(obj_editor& editor) {
    Game& game = editor.game();
    constexpr double label_drop = 3;  // Level with the choosers' own labels.
    scr_draw_text_pos(game, loc_read_line(game, editor_line::map_label),
                      {layout::text_left, layout::map_row + label_drop});
    scr_draw_text_pos(game, loc_read_line(game, editor_line::event_label),
                      {layout::text_left, layout::event_row + label_drop});
    scr_draw_text_pos(game,
                      loc_read_line(game, editor_line::room_label) + editor.current_room.text(),
                      layout::room_text);
    // Read from grid_layer each frame, because the tools and the palette also switch layers by
    // themselves and the next click acts on the layer named here.
    const int layer_line = editor.grid_layer == Layer::player ? editor_line::player_layer
                                                              : editor_line::foreground_layer;
    scr_draw_text_pos(
        game, loc_read_line(game, editor_line::layer_label) + loc_read_line(game, layer_line),
        layout::layer_text);
    editor.graphics().sprite(spr_editor_self, 0, layout::room_information);
}

/// As the room save places it, so that the grid shows the object where play will.
void draw_cell(obj_editor& editor, const EditorCell& cell, CellSpot spot, double alpha = 1) {
    Game& game = editor.game();
    // A tile's spr is an id that needs the tile conversion, any other object's is a sprite name;
    // cell_sprite tells the two apart by obj.
    const SpriteId sprite = cell_sprite(game, cell);
    const Vec2 at = layout::grid_corner + placement_position(game, cell, spot);
    game.graphics.sprite(sprite, 0, at,
                         {.x_scale = double(cell.xscale),
                          .y_scale = double(cell.yscale),
                          .rotation = double(cell.rotation),
                          .alpha = alpha});
    // The liquid overlay is a mark on the cell itself, so it goes to the plain cell corner and not
    // to the object's placement position.
    if (sprite == spr_water_deep || sprite == spr_watertop) {
        game.graphics.sprite(tileset_manager_overlays, liquid_overlay_frame,
                             grid_cell_corner(spot));
    }
}

void draw_grid(obj_editor& editor) {
    Graphics& graphics = editor.graphics();
    draw_frame2(graphics, {39, 9}, {349, 207});
    graphics.sprite(spr_editor_grid, 0, layout::grid_corner);
    for (int i = 0; i < grid_columns; ++i) {
        for (int j = 0; j < grid_rows; ++j) {
            // Within a cell the player layer is drawn first and the foreground over it. The cells
            // themselves go column by column, so a sprite wider than its cell can be covered by
            // either layer of the next column.
            for (const Layer layer : all_layers) {
                const EditorCell& cell = editor.room.grids[layer][i][j];
                if (!cell.empty()) draw_cell(editor, cell, {i, j});
            }
        }
    }
}

// Answers spr_none for whatever has no picture: a tileset or tile number past the end of its list,
// or an object number without a table row.
SpriteId palette_icon(obj_editor& editor, int code, PaletteCell cell) {
    Game& game = editor.game();
    if (code == tile_object) {
        const auto& ids = game.tiles.tileset_sprites;
        if (editor.current_tileset >= std::ssize(ids)) return spr_none;
        const auto& tiles = ids[static_cast<std::size_t>(editor.current_tileset)];
        // Tiles fill the palette row by row, so cell {3, 2} shows tile 2 * palette_columns + 3.
        // selected_tile_id counts the same way; the two must agree, or a click would select
        // another tile than the one shown.
        const int number = palette_columns * cell.j + cell.i;
        if (number >= std::ssize(tiles)) return spr_none;
        // A throwaway cell with just obj and spr sends the icon through the same lookup as a
        // placed tile.
        return cell_sprite(game,
                           {.obj = tile_object, .spr = tiles[static_cast<std::size_t>(number)]});
    }
    if (code == 105) return spr_save_point_icon;  // obj_save_point: a station is too wide to show.
    const ObjectRow* row = object_row(code);
    return row ? row->default_sprite() : spr_none;
}

void draw_palette(obj_editor& editor) {
    Graphics& graphics = editor.graphics();
    for (int j = 0; j < palette_shown_rows; ++j) {
        for (int i = 0; i < palette_columns; ++i) {
            const int code = editor.palette[i][j];
            // Only positive codes name an object, so the other cells get no icon of their own.
            if (code <= 0) continue;
            const SpriteId icon = palette_icon(editor, code, {i, j});
            const platform::Sprite& shape = editor.game().sprites[icon];
            const Vec2 corner =
                layout::palette_corner + Vec2{double(i), double(j)} * layout::palette_cell;
            // Adding the origin cancels the sprite's own offset: with an origin of {8, 8} the
            // picture still starts at the cell's corner.
            graphics.sprite(icon, 0, corner + shape.origin);
        }
    }
    if (editor.palette_cur) {
        const Vec2 corner = layout::palette_corner +
                            Vec2{double(editor.palette_cur->i), double(editor.palette_cur->j)} *
                                layout::palette_cell;
        // The selector is stretched to the selected object's size in cells, a scale that
        // update_selection_box eases toward frame by frame.
        graphics.sprite(
            spr_editor_grid_selector, 0, corner,
            {.x_scale = editor.palette_cur_scale.x, .y_scale = editor.palette_cur_scale.y});
    }
    if (editor.palette_hov) {
        // palette_hov is a gliding position in scene coordinates, not a cell, so it is used as it
        // stands.
        graphics.sprite(spr_editor_grid_box, 0, *editor.palette_hov,
                        {.tint = hover_tint, .alpha = hover_alpha});
    }
}

void draw_console(obj_editor& editor) {
    Game& game = editor.game();
    draw_frame2(game.graphics, {30, 218}, {326, 246});
    // With nothing selected the prompt takes the place of c_text, whatever c_text holds.
    const bool nothing = editor.palette_obj_selected <= 0;
    const std::string text =
        nothing ? loc_read_line(game, editor_line::nothing_selected) : editor.c_text;
    // Two lines fit the box.
    scr_draw_text_pos(game, text, layout::console + Vec2{30, -5});
}

void draw_pointer_cell(obj_editor& editor) {
    if (!editor.grid_pointed) return;
    const CellSpot spot = *editor.grid_pointed;
    editor.graphics().sprite(spr_editor_grid_selector, 0, grid_cell_corner(spot),
                             {.tint = pointer_tint, .alpha = pointer_alpha});
    // Only these two tools put objects down; the hand and the dropper get the green selector
    // without a preview.
    const bool places = editor.edit_tool == EditTool::arrow || editor.edit_tool == EditTool::brush;
    if (!places || editor.palette_obj_selected <= 0) return;
    const ObjectRow* row = object_row(editor.palette_obj_selected);
    // Built from the cursor's mirroring and turn, so Q, W, E and R show their effect before
    // anything is placed. An object without a table row gets an empty sprite name.
    EditorCell preview{.obj = editor.palette_obj_selected,
                       .spr = editor.palette_obj_selected == tile_object ? selected_tile_id(editor)
                              : row                                      ? std::string(row->sprite)
                                                                         : std::string(),
                       .xscale = editor.cursor_xscale,
                       .yscale = editor.cursor_yscale,
                       .rotation = editor.cursor_rotation};
    draw_cell(editor, preview, spot, preview_alpha);
}

void draw_focus_and_spawn(obj_editor& editor) {
    Graphics& graphics = editor.graphics();
    if (editor.grid_focus) {
        graphics.sprite(spr_editor_grid_selector, 0, grid_cell_corner(*editor.grid_focus),
                        {.tint = focus_tint, .alpha = focus_alpha});
    }
    // The spawn point is measured from the corner of the room, as set_spawn_point stores it, and
    // the offset moves it into the scene. The dark tint lasts while the next click on the grid
    // will choose a new point.
    graphics.sprite(spr_spawn_pt_indicator, 0, editor.spawn + Vec2{38, 8},
                    {.tint = editor.set_spawn ? spawn_choosing_tint : spawn_tint});
}

}  // namespace

// The panels come first so that the contents stand on them, and the pointer, focus and spawn marks
// come last so that no cell hides them.
void editor_draw(obj_editor& editor) {
    process_define_font_settings(editor.game());
    draw_panels(editor);
    draw_room_information(editor);
    draw_grid(editor);
    draw_palette(editor);
    draw_console(editor);
    draw_pointer_cell(editor);
    draw_focus_and_spawn(editor);
}

// Answers an empty string for zero, for no_object, for a number without a table row and for a row
// without a text line. take_pick relies on this when the dropper picked an empty cell and passes
// -1.
std::string object_get_description(const Game& game, int obj) {
    const ObjectRow* row = obj > 0 ? object_row(obj) : nullptr;
    return row && row->text > 0 ? loc_read_line(game, row->text) : std::string();
}
