/*
 * Opens the level editor's scene and carries the open room between the screen and the map file.
 * Creating obj_editor builds its buttons, choosers and check boxes, selects the preferred map and
 * loads the preferred room; after that each step serves the palette and the grid. Saving and
 * deleting share one path that reads the map file afresh, changes it and writes it whole, so no
 * decoded document is kept between commands. The open room lives in the editor's own grids and
 * flags, which a load replaces and a save encodes.
 */
#include "editor/level_editor.h"

#include "core/data_files.h"
#include "core/object_table.h"
#include "core/scenes.h"
#include "core/text.h"
#include "core/views.h"
#include "editor/editor_text.h"
#include "editor/map_document.h"
#include "editor/map_operations.h"
#include "editor/widgets/button.h"
#include "editor/widgets/check_box.h"
#include "editor/widgets/stepper.h"
#include "platform/files/ini.h"
#include "sprites/editor/tools.h"
#include "sprites/editor/widgets.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

constexpr int leave_timer = 0;
// Steps for which cannot_escape holds after the scene opens; the timer then clears it.
constexpr int grace_frames = 60;
constexpr std::string_view summary_file = "map.ini";
constexpr std::string_view default_map_name = "demo map";
constexpr Color edge_open_tint{0, 128, 0};
/// Just behind the editor's panels: tabs 1 to 4 each nearer than the one above it, and tabs 5 to 7
/// as far back as tab 1.
constexpr double nearest_tab_depth = 1;
// Slots 0 to 3 get depths 4, 3, 2 and 1, as 1 + (3 - slot); slots 24 to 26 get 1 + 3 = 4.
constexpr int front_tab_slot = 3;
constexpr int first_lower_tab_slot = 24;
constexpr std::string_view test_play_slot = "default/save9.ini";

struct ButtonPlan {
    // Index into obj_editor::button, so it must stay below editor_slot::count and be used once.
    int slot;
    Vec2 at;
    SpriteId image;
    Key key;
    int label = 0;  ///< A line of the text table, or 0 for a bare image.
};

/// The editor's push buttons. The palette tabs stand behind the editor's panels.
const std::vector<ButtonPlan>& button_plans() {
    // Slots 12 to 15 must agree with the edge numbers in editor_slot, for tint_edge_buttons finds
    // its buttons by them. Slots 22 and 23 have no plan, so their references stay unset.
    static const std::vector<ButtonPlan> plans{
        {0, {323, 250}, spr_palettetab1, '1'},
        {1, {323, 266}, spr_palettetab2, '2'},
        {2, {323, 282}, spr_palettetab3, '3'},
        {3, {323, 298}, spr_palettetab4, '4'},
        {24, {323, 314}, spr_palettetab5, '5'},
        {25, {323, 330}, spr_palettetab6, '6'},
        {26, {323, 346}, spr_palettetab7, '7'},
        {4, {529, 315}, spr_editor_room_up, keys::up},
        {5, {529, 335}, spr_editor_room_down, keys::down},
        {6, {509, 335}, spr_editor_room_left, keys::left},
        {7, {549, 335}, spr_editor_room_right, keys::right},
        {8, {360, 3}, spr_func_turnleft, 'Q'},
        {9, {360, 30}, spr_func_turnright, 'W'},
        {10, {360, 57}, spr_func_fliphor, 'E'},
        {11, {360, 84}, spr_func_flipvert, 'R'},
        {12, {360, 111}, spr_func_exitL, 'T'},
        {13, {360, 138}, spr_func_exitR, 'Y'},
        {14, {360, 165}, spr_func_exitU, 'U'},
        {15, {360, 193}, spr_func_exitD, 'I'},
        {16, {4, 111}, spr_func_setspawn, 'G'},
        {17, {576, 335}, spr_editor_t_button_7, keys::enter, editor_line::run_map},
        {18, {4, 3}, spr_tool_hand, 'A'},
        {19, {4, 30}, spr_tool_pencil, 'S'},
        {20, {4, 57}, spr_bucket_cursor, 'D'},
        {21, {4, 84}, spr_tool_dropper, 'F'},
    };
    return plans;
}

void make_buttons(obj_editor& editor) {
    for (const ButtonPlan& plan : button_plans()) {
        std::string label = plan.label ? loc_read_line(editor.game(), plan.label) : std::string();
        auto& button = make_editor_button(editor, plan.at, plan.image, plan.key, std::move(label));
        if (plan.slot <= front_tab_slot) {
            button.depth = nearest_tab_depth + (front_tab_slot - plan.slot);
        } else if (plan.slot >= first_lower_tab_slot) {
            button.depth = nearest_tab_depth + front_tab_slot;
        }
        editor.button[static_cast<std::size_t>(plan.slot)] = button;
    }
}

template <class Box>
Box& make_box(Game& game, Vec2 at, int label, bool checked) {
    // The box belongs to the game, and the reference lets the caller set further fields such as
    // bit.
    auto& box = game.create<Box>(at);
    box.message = loc_read_line(game, label);
    box.checked = checked;
    return box;
}

void make_choosers_and_boxes(obj_editor& editor) {
    namespace layout = editor_layout;
    Game& game = editor.game();
    const EditorPreferences& prefs = game.editor_prefs;
    game.create<obj_editor_map_chooser>({editor.chooser_x, layout::map_row});
    // Ticked from the start, to agree with the editor's hassuit, which begins true.
    make_box<obj_editor_cbox_hassuit>(game, layout::has_suit_box, editor_line::has_suit, true);
    // The box asks the opposite of the stored preference: editor_start_cat false shows it ticked.
    make_box<obj_editor_cbox_editor_start_cat>(game, layout::start_mech_box,
                                               editor_line::start_mech, !prefs.editor_start_cat);
    auto& rockets =
        make_box<obj_editor_cbox_rockets>(game, layout::rockets_box, editor_line::rockets,
                                          (prefs.editor_abilities & ability::rockets) != 0);
    // Tells this box which flag of editor_abilities it stands for; the tick above was taken from
    // the same flag.
    rockets.bit = ability::rockets;
    auto& spin =
        make_box<obj_editor_cbox_spinjump>(game, layout::spin_jump_box, editor_line::spin_jump,
                                           (prefs.editor_abilities & ability::spin_jump) != 0);
    spin.bit = ability::spin_jump;
}

// Only a missing summary file is created here, and a failed write still yields the default name.
// In other cases the bytes are parsed, and a summary without map_name gives the default name too.
std::string read_map_name(Game& game) {
    const platform::FileResult file = game.files.read(summary_file);
    if (file.status == platform::FileStatus::missing) {
        platform::Ini summary;
        summary.set("main", "start_room", "0808");
        summary.set("main", "map_name", std::string(default_map_name));
        (void)save_file(game, summary_file, summary.to_text());
        return std::string(default_map_name);
    }
    return platform::Ini(file.bytes)
        .text("main", "map_name")
        .value_or(std::string(default_map_name));
}

// Reads the file on each call and takes whichever map is current at that moment, so a caller that
// switches maps must do so first.
MapDocument current_document(const obj_editor& editor) {
    return MapDocument::read(editor.game(), map_name(current_map(editor.game())));
}

RoomId start_room_of(const MapDocument& map) {
    // A default room that is not a valid room id gives default_start_room, so callers get a room
    // to open in either case.
    return RoomId::parse(map.default_room().value_or("")).value_or(default_start_room);
}

/// After a save the map manager reads the file again, for the minimap and for play.
void release_decoded_map(Game& game) {
    if (auto* manager = game.first<MAP_MANAGER>()) manager->map_loaded = nullptr;
}

double chooser_left(Game& game) {
    constexpr double gap = 8;  // A letter's width clear of the label's dash.
    process_define_font_settings(game);
    // The longer label decides, so both choosers line up in one column. If the wider label takes
    // 50 pixels, they stand at 402 + 50 + 8 = 460.
    const int widest =
        std::max(game.graphics.text_width(loc_read_line(game, editor_line::map_label)),
                 game.graphics.text_width(loc_read_line(game, editor_line::event_label)));
    return editor_layout::text_left + widest + gap;
}

// The order matters: widgets that a room load updates must exist first, and the map must be
// current before its start room is read. Loading the preferred room therefore comes last.
void start_editor(obj_editor& editor) {
    Game& game = editor.game();
    game.display.draws_canvas = true;
    game.display.shows_pointer = false;  // The tool's image follows the mouse instead.
    // Each visit's test plays start from a scratch slot of their own.
    if (game.files.exists(test_play_slot)) (void)game.files.remove(test_play_slot);
    game.audio.stop_all();
    scr_views_editor(game);
    game.run.editor = true;
    game.run.dump_tool = false;
    game.progress.getlist.clear();
    game.progress.cutlist.clear();
    editor.uid_current = process_editor_tally_uids(game);
    // Starts the grace period; until the timer fires, cannot_escape keeps its initial true.
    editor.set_timer(leave_timer, grace_frames);
    editor.map_name = read_map_name(game);
    editor.scr_cout(loc_read_line(game, editor_line::welcome) + editor.map_name);
    cursor_change(editor, EditTool::hand);
    scr_editor_palette_reset(editor);
    // Cleared after the palette reset, so the editor opens with nothing selected whatever the
    // reset leaves behind.
    editor.palette_obj_selected = no_object;
    editor.palette_cur.reset();

    make_buttons(editor);
    // Must be known before either chooser is created, since both take it as their position.
    editor.chooser_x = chooser_left(game);
    editor.quest_chooser =
        game.create<obj_editor_quest_chooser>({editor.chooser_x, editor_layout::event_row});
    // Created without a tick; editor_load_room sets it by comparing the opened room with
    // room_start.
    game.create<obj_editor_cbox_startroom>(editor_layout::start_room_box).message =
        loc_read_line(game, editor_line::start_room);
    const EditorPreferences& prefs = game.editor_prefs;
    editor.spawn = {prefs.editor_spawn_x, prefs.editor_spawn_y};

    // Makes the map current first, because current_document on the next line asks for the current
    // map's name.
    process_mapmanager_changemap(game, prefs.editor_map);
    editor.room_start = start_room_of(current_document(editor));
    game.saving.room_start = editor.room_start;
    make_choosers_and_boxes(editor);
    editor_load_room(editor, prefs.editor_room);
}

}  // namespace

obj_editor* the_editor(const Game& game) {
    return game.first<obj_editor>();
}

void obj_editor::scr_cout_line(int line) {
    scr_cout(loc_read_line(game(), line));
}

void obj_editor::create() {
    start_editor(*this);
}

void obj_editor::step() {
    palette_hover(*this);
    update_selection_box(*this);
    editor_handle_grid_mouse(*this);
    // A test play starts only once no save is running, for it writes a fresh one.
    if (test_play_waiting && !game().saving.busy()) {
        // Cleared before the call, so one request starts one test play.
        test_play_waiting = false;
        editor_test_room(*this);
    }
}

// One timer serves two ends: with leaving set it goes to the loadout scene, otherwise it ends the
// opening grace period.
void obj_editor::timer(int slot) {
    if (slot != leave_timer) return;
    if (leaving) {
        game().go_to(r_loadout);
        return;
    }
    cannot_escape = false;
}

void obj_editor::key_pressed(Key key) {
    editor_key_pressed(*this, key);
}

void obj_editor::key_released(Key key) {
    editor_key_released(*this, key);
}

void obj_editor::draw() {
    editor_draw(*this);
}

void obj_editor::draw_end() {
    graphics().sprite(pointer_sprite(*this), 0, game().pointer());
}

void obj_editor::room_end() {
    // Undoes start_editor's hiding of the pointer, a display setting that does not belong to this
    // object.
    game().display.shows_pointer = true;
}

bool editor_save_room(obj_editor& editor) {
    return editor_save_room(editor, editor.current_room);
}

namespace {

/// Makes one change to the current map and saves it, with the start room the editor has marked.
/// A map file that could not be read is never written over.
template <class Change>
bool change_map(obj_editor& editor, Change change) {
    Game& game = editor.game();
    // Starts from the file's present contents, so rooms other than the changed one are carried
    // over as they stand.
    MapDocument map = current_document(editor);
    if (!map.writable()) {
        editor.scr_cout_line(editor_line::map_unreadable);
        return false;
    }
    // The fallback goes in first, then a start room waiting to be marked replaces it, and both
    // reach the file in the same write as the change.
    map.ensure_default_room();
    if (editor.pending_start_room) map.set_default_room(editor.room_start.text());
    change(map);
    const bool saved = map.save(game);
    // A failed write keeps the mark pending, so the next save or delete tries it again.
    if (saved) editor.pending_start_room = false;
    release_decoded_map(game);
    return saved;
}

}  // namespace

bool editor_save_room(obj_editor& editor, RoomId id) {
    // The id need not be the open room's: the screen's contents are then stored under that other
    // room, while current_room stays as it was.
    return change_map(editor, [&](MapDocument& map) {
        map.put_room(id, encode_room_record(editor.game(), editor.room));
    });
}

void editor_load_room(obj_editor& editor) {
    editor_load_room(editor, editor.current_room);
}

void editor_load_room(obj_editor& editor, RoomId id) {
    Game& game = editor.game();
    editor.current_room = id;
    game.progress.current_room = id;
    for (auto& box : game.all<obj_editor_cbox_startroom>()) box.checked = id == editor.room_start;

    // The old room's pane, cells, kept records and focus go before decoding. A room without a
    // record thus shows empty grids, and no focus points at a cell of the previous room.
    editor_clear_properties_pane(editor);
    editor.room.grids.clear();
    editor.room.kept_records.clear();
    editor.grid_focus.reset();
    if (!map_is_loaded(game)) process_mapmanager_load(game);

    const MapDocument map = current_document(editor);
    const auto record = map.room(id);
    // A record that cannot be decoded is treated like an absent one as far as the quest goes.
    if (!record || !decode_room_record(game, *record, editor.room)) {
        editor.room.flags.quest = std::string(no_quest);
    }
    if (auto* chooser = editor.quest_chooser.get()) {
        // show_value runs in either case. Only when it fails for a room without a record does the
        // chooser fall back to its first entry; a recorded quest it cannot show leaves prop_cur
        // alone.
        if (!chooser->show_value(editor.room.flags.quest) && !record) chooser->prop_cur = 0;
    }
    // Runs after decoding, because the tints come from the room's flags.
    tint_edge_buttons(editor);
    if (record) editor_show_minimap(editor);
}

bool editor_delete_room(obj_editor& editor) {
    // The grids and flags remain on screen, so a later save of the open room puts it back into the
    // map.
    return change_map(editor, [&](MapDocument& map) { map.remove_room(editor.current_room); });
}

// Changes memory only; change_map writes the mark and clears pending_start_room once a write
// succeeds.
void editor_update_startroom(obj_editor& editor) {
    editor.room_start = editor.current_room;
    editor.game().saving.room_start = editor.room_start;
    editor.pending_start_room = true;
}

void process_editor_reset_room_extensions(obj_editor& editor) {
    RoomFlags& flags = editor.room.flags;
    flags.leftopen = flags.rightopen = flags.upopen = flags.downopen = false;
    flags.doors = 0;
    tint_edge_buttons(editor);
}

void tint_edge_buttons(obj_editor& editor) {
    const RoomFlags& flags = editor.room.flags;
    const std::array<std::pair<int, bool>, 4> edges{{{editor_slot::left_edge, flags.leftopen},
                                                     {editor_slot::right_edge, flags.rightopen},
                                                     {editor_slot::up_edge, flags.upopen},
                                                     {editor_slot::down_edge, flags.downopen}}};
    for (const auto& [slot, open] : edges) {
        // A button that no longer exists is skipped, so this can be called at any time in the
        // editor's life.
        if (auto* button = editor.button[static_cast<std::size_t>(slot)].get()) {
            button->tint = open ? edge_open_tint : colors::white;
        }
    }
}

// The save must come first: it writes to the current map and encodes the edge flags that the next
// call clears. Only then is the map switched and its start room read and opened.
void editor_change_map(obj_editor& editor, int map_num) {
    Game& game = editor.game();
    editor_save_room(editor);
    process_editor_reset_room_extensions(editor);
    process_mapmanager_changemap(game, map_num);
    editor.room_start = start_room_of(current_document(editor));
    game.saving.room_start = editor.room_start;
    editor_load_room(editor, editor.room_start);
}

void add_level_editor(Catalogue& catalogue) {
    catalogue.object<obj_editor, GameObject>("obj_editor");
}
