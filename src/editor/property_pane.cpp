// The pane at the top right: a focused cell's room methods, one row a slot, or, right after a room
// is loaded, the room's door marks and the minimap.

#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "editor/property_rows.h"
#include "editor/widgets/check_box.h"
#include "editor/widgets/minimap.h"
#include "editor/widgets/stepper.h"

namespace {

namespace layout = editor_layout;

/// Over the editor's panels.
constexpr double pane_depth = -10000;
/// Below the six door boxes, which stand in two columns of three.
constexpr Vec2 minimap_at{400, 48};
constexpr int door_rows = 3;
constexpr double door_column_width = 120;

// The slot number is also the row's place on screen, counted down from the top of the pane.
Vec2 row_position(int slot) {
    return layout::pane + Vec2{0, double(layout::pane_row * slot)};
}

void add_check_box(obj_editor& editor, const PropertyRow& row, int slot, CellSpot spot,
                   const EditorCell& cell) {
    Game& game = editor.game();
    auto& box = game.create<obj_editor_checkbox>(row_position(slot));
    // The row must hold at least one entry, as front() on an empty vector is undefined. The rows
    // that property_rows builds for check boxes have exactly one.
    const RowEntry& entry = row.entries.front();
    box.depth = pane_depth;
    box.property = entry.method;
    box.message = entry_label(game, entry);
    // The slot, layer, spot and object number kept on the widget are what editor_set_property
    // needs to find the cell again and to tell whether it still holds the same object.
    box.method = slot;
    box.layer = editor.grid_layer;
    box.spot = spot;
    box.obj = cell.obj;
    const auto held = cell.methods.find(slot);
    // The box is ticked when the cell's slot holds this very method; an unset slot or another
    // method leaves it clear.
    box.checked = held != cell.methods.end() && held->second == entry.method;
    editor.prop_button.emplace_back(box);
}

void add_list(obj_editor& editor, const PropertyRow& row, int slot, CellSpot spot,
              const EditorCell& cell) {
    Game& game = editor.game();
    auto& list = game.create<obj_editor_listmenu>(row_position(slot));
    list.method = slot;
    list.layer = editor.grid_layer;
    list.spot = spot;
    list.obj = cell.obj;
    for (const RowEntry& entry : row.entries) {
        list.entries.push_back({entry_label(game, entry), entry.method});
    }
    const auto held = cell.methods.find(slot);
    // When the slot is unset, or show_value does not accept what it holds, the list stands at its
    // first entry, the one that starting_value also gives.
    if (held == cell.methods.end() || !list.show_value(held->second)) list.prop_cur = 0;
    editor.prop_button.emplace_back(list);
}

// Unlike the boxes and lists, a chooser is given no slot, layer or cell here; the slot just
// decides where it stands. The default case makes nothing, because the caller has already dealt
// with the other kinds.
void add_chooser(obj_editor& editor, RowKind kind, int slot) {
    Game& game = editor.game();
    const Vec2 at = row_position(slot);
    switch (kind) {
        case RowKind::elevator_column:
            editor.prop_button.emplace_back(game.create<obj_editor_elevator_room_x>(at));
            break;
        case RowKind::elevator_row:
            editor.prop_button.emplace_back(game.create<obj_editor_elevator_room_y>(at));
            break;
        case RowKind::elevator_map:
            editor.prop_button.emplace_back(game.create<obj_editor_elevator_map_chooser>(at));
            break;
        default: break;
    }
}

// Fills the boxes column by column: index 4 gives column 1, row 1, so it stands 120 pixels right
// of the pane's edge and one row down. The bit is tested against the room's door flags, so flags
// of 10 tick the boxes for bits 2 and 8.
template <class Box>
void add_door_box(obj_editor& editor, int index, int line, int bit) {
    Game& game = editor.game();
    const int column = index / door_rows;
    const int row = index % door_rows;
    auto& box = game.create<Box>(layout::pane +
                                 Vec2{door_column_width * column, double(layout::pane_row * row)});
    box.depth = pane_depth;
    box.message = loc_read_line(game, line);
    box.bit = bit;
    box.checked = (editor.room.flags.doors & bit) != 0;
    editor.prop_button.emplace_back(box);
}

}  // namespace

void editor_clear_properties_pane(obj_editor& editor) {
    for (Ref<GameObject>& widget : editor.prop_button) {
        // A reference may already be empty if its widget went away earlier, so each is tested
        // before it is removed.
        if (widget) widget->remove();
    }
    editor.prop_button.clear();
}

// Adds its widgets to whatever prop_button already holds, so a pane that is still open has to be
// cleared first. An empty cell adds nothing.
void editor_get_tile_properties(obj_editor& editor, CellSpot spot) {
    EditorCell& cell = editor.cell(editor.grid_layer, spot);
    if (cell.empty()) return;
    const std::vector<PropertyRow> rows = property_rows(cell.obj);
    // Opening the pane writes nothing into the cell's slots; it only notes each row's start.
    if (!cell.properties) {
        MethodSlots start;
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            start[static_cast<int>(slot)] = starting_value(rows[slot]);
        }
        cell.properties = std::move(start);
    }
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // A row's index is its slot number. The order in which property_rows lists the rows thus
        // decides which slot a choice is stored in.
        const int slot = static_cast<int>(n);
        const PropertyRow& row = rows[n];
        switch (row.kind) {
            case RowKind::check_box: add_check_box(editor, row, slot, spot, cell); break;
            case RowKind::list: add_list(editor, row, slot, spot, cell); break;
            default: add_chooser(editor, row.kind, slot); break;
        }
    }
}

void editor_set_property(obj_editor& editor, Layer layer, CellSpot spot, int obj, int slot,
                         const std::string& method) {
    if (!spot.on_grid()) return;
    EditorCell& cell = editor.cell(layer, spot);
    // The row belongs to the cell it was opened for: once that holds something else, it is spent.
    if (cell.obj != obj) return;
    if (!cell.properties) cell.properties.emplace();
    (*cell.properties)[slot] = method;
    // The choice goes into both maps: methods is what the widgets read back when the pane is
    // reopened, while properties holds the noted state of the rows.
    cell.methods[slot] = method;
}

// The first three boxes, up, down and left, fill the left column; right, save and exit fill the
// other. Each passes the flag bit it stands for, and the bits do not follow the order on screen.
void editor_show_minimap(obj_editor& editor) {
    namespace line = editor_line;
    add_door_box<obj_editor_cbox_mapdoor_u>(editor, 0, line::door_up, 2);
    add_door_box<obj_editor_cbox_mapdoor_d>(editor, 1, line::door_down, 8);
    add_door_box<obj_editor_cbox_mapdoor_l>(editor, 2, line::door_left, 4);
    add_door_box<obj_editor_cbox_mapdoor_r>(editor, 3, line::door_right, 1);
    add_door_box<obj_editor_cbox_mapdoor_s>(editor, 4, line::room_is_save, 16);
    add_door_box<obj_editor_cbox_mapdoor_e>(editor, 5, line::room_is_exit, 32);
    // The minimap joins the same list as the boxes, so editor_clear_properties_pane removes it
    // along with them.
    editor.prop_button.emplace_back(make_editor_minimap(editor.game(), minimap_at));
}
