// Every command of the level editor, by key. Some act when the key goes down, others when it
// comes up; the buttons send both, so each acts once.

#include "core/data_files.h"
#include "core/scenes.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "editor/map_operations.h"
#include "platform/files/ini.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

// Turns key events into changes of the editor's state. Turning, browsing, the edge switches and
// F12 act on the press; palettes, tools, spawn choice, saving, deleting, leaving and test play act
// on the release. Both entry points ignore keys once leaving or test_play_waiting is set, so no
// later key alters a room that has just been saved on the way out. The helpers change obj_editor
// directly and leave loading, saving and console text to the functions they call.
constexpr int quarter_turn = 90;
constexpr int full_turn = 360;
// How many frames the goodbye line stays up before the leave timer runs out.
constexpr int goodbye_frames = 30;
constexpr int leave_timer = 0;

bool shift_held(const Game& game) {
    return game.input.keyboard.held(keys::shift);
}

// At 0 and 180 the sprite's own x axis lies along the screen's; at 90 and 270 it stands upright.
// So mirroring left to right at 90 has to negate yscale instead of xscale.
bool is_sideways(int rotation) {
    return rotation == 0 || rotation == 180;
}

/// Mirrors as seen on screen, whatever the turn.
void mirror(int rotation, int& xscale, int& yscale, bool left_right) {
    (is_sideways(rotation) == left_right ? xscale : yscale) *= -1;
}

// Works through three pointers so that one switch serves two targets: the focused cell of the
// current layer with the hand, and the cursor's settings for the next placement with any other
// tool. The hand does nothing without a focus or on an empty cell.
void turn_or_mirror(obj_editor& editor, Key key) {
    int* rotation = &editor.cursor_rotation;
    int* xscale = &editor.cursor_xscale;
    int* yscale = &editor.cursor_yscale;
    if (editor.edit_tool == EditTool::hand) {
        if (!editor.grid_focus) return;
        EditorCell& cell = editor.cell(editor.grid_layer, *editor.grid_focus);
        if (cell.empty()) return;
        rotation = &cell.rotation;
        xscale = &cell.xscale;
        yscale = &cell.yscale;
    }
    switch (key) {
        // Wraps back to zero: 270 + 90 is 360, which leaves 0.
        case 'Q': *rotation = (*rotation + quarter_turn) % full_turn; break;
        // The full turn is added before the remainder because % keeps a negative sign: 0 - 90 +
        // 360 gives 270, where -90 % 360 would stay -90.
        case 'W': *rotation = (*rotation - quarter_turn + full_turn) % full_turn; break;
        case 'E': mirror(*rotation, *xscale, *yscale, true); break;
        case 'R': mirror(*rotation, *xscale, *yscale, false); break;
        default: break;
    }
}

// Stops at the edges of the world instead of wrapping, so Left in column 0 answers the same room.
RoomId neighbour(RoomId room, Key key) {
    switch (key) {
        case keys::right: room.column = std::min(room.column + 1, world_width - 1); break;
        case keys::left: room.column = std::max(room.column - 1, 0); break;
        case keys::up: room.row = std::max(room.row - 1, 0); break;
        case keys::down: room.row = std::min(room.row + 1, world_height - 1); break;
        default: break;
    }
    return room;
}

void go_to_neighbour(obj_editor& editor, Key key) {
    // Browsing through empty screens adds nothing to the map; a screen is empty when both
    // layers are.
    if (!editor.room.grids.is_empty()) editor_save_room(editor);
    // Must follow the save, which needs the room as it was edited; the reset and the load then
    // make way for the next one.
    process_editor_reset_room_extensions(editor);
    editor_load_room(editor, neighbour(editor.current_room, key));
}

// Opening an edge closes both edges of the other axis unless Shift is held: with upopen set, T
// sets leftopen and clears upopen and downopen. Closing an edge leaves the others alone.
void toggle_edge(obj_editor& editor, Key key) {
    RoomFlags& flags = editor.room.flags;
    bool* edge = nullptr;
    bool sideways = true;
    switch (key) {
        case 'T': edge = &flags.leftopen; break;
        case 'Y': edge = &flags.rightopen; break;
        case 'U': edge = &flags.upopen, sideways = false; break;
        case 'I': edge = &flags.downopen, sideways = false; break;
        default: return;
    }
    *edge = !*edge;
    if (*edge && !shift_held(editor.game())) {
        if (sideways) {
            flags.upopen = flags.downopen = false;
        } else {
            flags.leftopen = flags.rightopen = false;
        }
    }
    tint_edge_buttons(editor);
}

void renumber_uids(obj_editor& editor) {
    Game& game = editor.game();
    // Taken before the renumbering, so that the same map can be opened again afterwards, whether
    // or not editor_define_uid succeeded.
    const int map_num = current_map(game);
    if (!editor_define_uid(game)) editor.scr_cout_line(editor_line::map_unreadable);
    process_mapmanager_changemap(game, map_num);
    // Loads the screen afresh, since the cells in memory still carry their uids from before.
    editor_load_room(editor);
}

void choose_palette(obj_editor& editor, int number) {
    // The digit keys give 1 to 7 while the table counts from 0, so palette_modes needs at least
    // seven entries.
    const PaletteMode& mode = palette_modes()[static_cast<std::size_t>(number - 1)];
    editor.edit_mode = mode.mode;
    // A negative tileset marks a mode that does not choose one; the current tileset then stays for
    // later.
    if (mode.tileset >= 0) editor.current_tileset = mode.tileset;
    // Reads edit_mode and current_tileset, so both have to be set by now.
    scr_editor_palette_reset(editor);
    editor.scr_cout_line(mode.line);
}

void choose_tool(obj_editor& editor, Key key) {
    const int selected = editor.palette_obj_selected;
    switch (key) {
        case 'A':
            editor.grid_layer = Layer::player;
            cursor_change(editor, EditTool::hand);
            editor.scr_cout_line(editor_line::selection_tool);
            break;
        case 'S':
            // The selected object decides the layer, and drawing and filling each ask their own
            // rule, so the same object may go to different layers. The hand starts on the player
            // layer, and the dropper leaves the layer alone.
            editor.grid_layer =
                foreground_on_draw_tool(selected) ? Layer::foreground : Layer::player;
            cursor_change(editor, EditTool::arrow);
            editor.scr_cout_line(editor_line::drawing_tool);
            break;
        case 'D':
            editor.grid_layer =
                foreground_on_fill_tool(selected) ? Layer::foreground : Layer::player;
            cursor_change(editor, EditTool::brush);
            editor.scr_cout_line(editor_line::fill_tool);
            break;
        case 'F':
            cursor_change(editor, EditTool::dropper);
            editor.scr_cout_line(editor_line::dropper_tool);
            break;
        default: break;
    }
}

// Starts from an empty Ini, so the text written holds just the six keys set here. The result of
// the write is dropped, and a failure shows no message.
void write_editor_preferences(Game& game) {
    const EditorPreferences& prefs = game.editor_prefs;
    platform::Ini file;
    file.set("editor", "editor_map", map_name(prefs.editor_map));
    file.set("editor", "editor_room", prefs.editor_room.text());
    file.set("editor", "editor_spawn_x", prefs.editor_spawn_x);
    file.set("editor", "editor_spawn_y", prefs.editor_spawn_y);
    file.set("editor", "editor_start_cat", fmt::format("{}", prefs.editor_start_cat ? 1 : 0));
    file.set("editor", "editor_abilities", fmt::format("{}", prefs.editor_abilities));
    (void)save_file(game, "editorprefs.ini", file.to_text());
}

void start_test_play(obj_editor& editor) {
    Game& game = editor.game();
    // Room and map have to be in the preferences before they are written below, so that the file
    // names the screen being tested.
    game.editor_prefs.editor_room = editor.current_room;
    game.editor_prefs.editor_map = current_map(game);
    editor.cannot_escape = true;
    write_editor_preferences(game);
    editor_save_room(editor);
    // Set last; from here on both key handlers ignore input until the test starts.
    editor.test_play_waiting = true;
}

void leave(obj_editor& editor) {
    if (editor.leaving) return;
    if (editor.cannot_escape) {
        // Only ends the grace: the first second of a visit takes no Esc as a wish to leave.
        editor.cannot_escape = false;
        editor.scr_cout_line(editor_line::welcome_back);
        return;
    }
    // Silences the keys for the goodbye frames, which also keeps a second Esc from restarting the
    // timer.
    editor.leaving = true;
    editor.set_timer(leave_timer, goodbye_frames);
    editor_save_room(editor);
    editor.scr_cout_line(editor_line::goodbye);
}

void save_screen_and_map(obj_editor& editor) {
    // The map is written only if the screen was saved first; a failure of either shows the same
    // line.
    const bool saved = editor_save_room(editor) && editor_save_map(editor);
    editor.scr_cout_line(saved ? editor_line::map_saved : editor_line::map_not_saved);
}

}  // namespace

void editor_key_pressed(obj_editor& editor, Key key) {
    if (editor.leaving || editor.test_play_waiting) return;
    switch (key) {
        case 'Q':
        case 'W':
        case 'E':
        case 'R': turn_or_mirror(editor, key); break;
        case keys::left:
        case keys::up:
        case keys::right:
        case keys::down: go_to_neighbour(editor, key); break;
        case 'T':
        case 'Y':
        case 'U':
        case 'I': toggle_edge(editor, key); break;
        // F12 alone opens the tileset manager; with Shift it renumbers the uids instead.
        case keys::function(12):
            if (shift_held(editor.game())) {
                renumber_uids(editor);
            } else {
                editor.game().go_to(r_tileset_manager);
            }
            break;
        default: break;
    }
}

void editor_key_released(obj_editor& editor, Key key) {
    if (editor.leaving || editor.test_play_waiting) return;
    // Digits are compared as characters: '3' - '0' is 3, the third palette.
    if (key >= '1' && key <= '7') {
        choose_palette(editor, key - '0');
        return;
    }
    switch (key) {
        case 'A':
        case 'S':
        case 'D':
        case 'F': choose_tool(editor, key); break;
        case 'G':
            // A second G before any click calls the choice off.
            editor.set_spawn = !editor.set_spawn;
            editor.scr_cout_line(editor_line::choose_spawn);
            break;
        case keys::function(1): save_screen_and_map(editor); break;
        case keys::del:
            // Delete without Shift does nothing, which guards a whole room against a stray key.
            // The load afterwards brings the grid in line with what was deleted.
            if (shift_held(editor.game())) {
                editor_delete_room(editor);
                editor_load_room(editor);
            }
            break;
        case keys::escape: leave(editor); break;
        case keys::enter: start_test_play(editor); break;
        default: break;
    }
}
