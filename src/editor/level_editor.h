#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/actor.h"
#include "core/editor_support.h"
#include "editor/editor_cell.h"
#include "editor/palette.h"
#include "editor/room_record.h"

// The level editor: one screen of one map at a time, in a 640 by 360 layout shown twice enlarged.
// Every command is a key event, so its buttons and the keyboard run the same handlers. This file
// holds its state; its start, its keys, its tools, its drawing and its pane each have a file.

struct obj_editor_button0;
struct obj_editor_quest_chooser;

namespace editor_layout {
inline constexpr Vec2 grid_corner{42, 12};
inline constexpr Vec2 palette_corner{42, 262};
inline constexpr int palette_cell = 18;
inline constexpr Vec2 console{6, 224};
inline constexpr Vec2 pane{400, 8};
/// Rows 13 pixels apart hold the tallest of the ten languages' letters.
inline constexpr int pane_row = 13;

// The panel at the bottom right: the test play's boxes, the choosers and what is being edited,
// 14 pixels a row.
inline constexpr Vec2 rockets_box{397, 229};
inline constexpr Vec2 spin_jump_box{397, 243};
inline constexpr Vec2 start_mech_box{520, 229};
inline constexpr Vec2 has_suit_box{520, 243};
inline constexpr double text_left = 402;
inline constexpr double map_row = 258;
inline constexpr double event_row = 272;
inline constexpr Vec2 start_room_box{397, 287};
inline constexpr Vec2 room_text{402, 301};
inline constexpr Vec2 layer_text{402, 314};
inline constexpr Vec2 room_information{397, 328};
}  // namespace editor_layout

enum class EditTool { hand, arrow, brush, dropper, pencil };

/// The editor's buttons by what they do, for those that others tint or find.
namespace editor_slot {
inline constexpr int left_edge = 12;
inline constexpr int right_edge = 13;
inline constexpr int up_edge = 14;
inline constexpr int down_edge = 15;
inline constexpr int count = 27;
}  // namespace editor_slot

struct obj_editor : GameObject, Menu, EditorConsole {
    // ---- The screen ----
    EditorRoom room;
    Layer grid_layer = Layer::player;
    RoomId current_room;
    RoomId room_start;  ///< Of the map being edited.
    std::string map_name;
    Uid uid_current = 0;
    bool hassuit = true;  ///< The suit box; the test play starts with it.
    /// Where the map and quest choosers stand: past the longer of their labels in this language.
    double chooser_x = 0;
    /// The start-room box was ticked: the next save or delete of a room writes the mark.
    bool pending_start_room = false;

    // ---- Palette and tools ----
    EditMode edit_mode = EditMode::tileset;
    int current_tileset = 0;
    PaletteCells palette{};
    int palette_obj_selected = no_object;
    std::optional<PaletteCell> palette_cur;  ///< The selection box's cell.
    PaletteCell palette_tile;                ///< The tile cursor: which tile a tile draws.
    Vec2 palette_cur_scale{1, 1};
    std::optional<Vec2> palette_hov;  ///< The hover box, while the pointer is over the palette.
    EditTool edit_tool = EditTool::hand;
    EditTool last_tool = EditTool::hand;
    int cursor_rotation = 0;
    int cursor_xscale = 1;
    int cursor_yscale = 1;

    // ---- The pointer over the grid ----
    std::optional<CellSpot> grid_pointed;
    std::optional<CellSpot> grid_focus;
    int drop = no_object;
    bool dropperflag = false;
    bool set_spawn = false;
    bool spawn_flag = false;
    Vec2 spawn{144, 72};

    // ---- Leaving ----
    bool cannot_escape = true;
    bool leaving = false;
    bool test_play_waiting = false;

    // ---- Widgets ----
    std::array<Ref<obj_editor_button0>, editor_slot::count> button;
    Ref<obj_editor_quest_chooser> quest_chooser;
    /// The property pane's or the room pane's widgets.
    std::vector<Ref<GameObject>> prop_button;

    void create() override;
    void step() override;
    void timer(int slot) override;
    void key_pressed(Key key) override;
    void key_released(Key key) override;
    void draw() override;
    /// The pointer's image, over everything.
    void draw_end() override;
    void room_end() override;

    LayerGrid& t_layer() { return room.grids[grid_layer]; }
    EditorCell& cell(Layer layer, CellSpot spot) { return room.grids.at(layer, spot); }
    void scr_cout_line(int line);
};

/// Null outside the editor's scene.
obj_editor* the_editor(const Game& game);

// ---- Room save and load (level_editor.cpp) ----

/// Writes the screen into the map file. False when the map could not be written.
bool editor_save_room(obj_editor& editor);
bool editor_save_room(obj_editor& editor, RoomId id);
/// Shows a room of the map; one the map lacks is empty, with no quest.
void editor_load_room(obj_editor& editor);
void editor_load_room(obj_editor& editor, RoomId id);
/// Removes the screen from the map file; the grids stay.
bool editor_delete_room(obj_editor& editor);
/// Makes the open room the map's start room, at the next save.
void editor_update_startroom(obj_editor& editor);
/// Closes the four edges and clears the door marks.
void process_editor_reset_room_extensions(obj_editor& editor);
/// The edge buttons' tint follows the open edges.
void tint_edge_buttons(obj_editor& editor);
/// Saves the open room and opens another map at its start room.
void editor_change_map(obj_editor& editor, int map_num);

// ---- Palette and tools (editor_tools.cpp) ----

void scr_editor_palette_reset(obj_editor& editor);
void cursor_change(obj_editor& editor, EditTool tool);
/// The pointer's image: the spawn marker while the spawn point is chosen, else the tool's.
SpriteId pointer_sprite(const obj_editor& editor);
void editor_draw_tile(obj_editor& editor, CellSpot spot);
void editor_fill_tile(obj_editor& editor, int target, CellSpot spot);
void palette_hover(obj_editor& editor);
/// The selection box grows or shrinks a fifth of the way toward the selected icon's size.
void update_selection_box(obj_editor& editor);
void editor_handle_grid_mouse(obj_editor& editor);
/// The tile cursor's id in the current tileset, or empty.
std::string selected_tile_id(const obj_editor& editor);
/// The sprite a cell shows: its tile's, or the one it names.
SpriteId cell_sprite(const Game& game, const EditorCell& cell);

// ---- Property pane (property_pane.cpp) ----

void editor_clear_properties_pane(obj_editor& editor);
void editor_get_tile_properties(obj_editor& editor, CellSpot spot);
/// Writes a row's choice into the cell the pane was opened for, when it still holds that object.
void editor_set_property(obj_editor& editor, Layer layer, CellSpot spot, int obj, int slot,
                         const std::string& method);
/// The room pane: the door marks and the minimap.
void editor_show_minimap(obj_editor& editor);

// ---- Keys (editor_keys.cpp) ----

void editor_key_pressed(obj_editor& editor, Key key);
void editor_key_released(obj_editor& editor, Key key);

// ---- Drawing (editor_drawing.cpp) ----

void editor_draw(obj_editor& editor);
/// The description of an object number, or the empty text.
std::string object_get_description(const Game& game, int obj);
