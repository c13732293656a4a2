/*
 * Lets the level editor pick a quest, a map, an elevator's target or a room method by stepping
 * through pairs of label and value. The base makes two arrow buttons that send it a key, turns
 * that key into a new index in `prop_cur`, then calls the heir's `apply()`, which acts on the open
 * editor. Heirs differ in how `entries` is filled and in what `apply()` changes. They run the base
 * `create()` first and then override the depth or label offset it leaves.
 */
#include "editor/widgets/stepper.h"

#include <algorithm>

#include "core/editor_support.h"
#include "core/quest.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "editor/property_rows.h"
#include "hud/text_drawing.h"
#include "platform/files/json.h"
#include "sprites/editor/widgets.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

constexpr double widget_depth = -100;
/// Over the editor's panels.
constexpr double pane_depth = -10000;
constexpr int room_numbers = 32;
/// The quest scripts that the chooser lists are "qu_000" to "qu_999".
constexpr int quest_numbers = 1000;

obj_editor_button0& make_arrow(par_editor_stepper& stepper, Vec2 at, SpriteId image, Key key) {
    auto& arrow = make_editor_button(stepper, at, image, key);
    arrow.depth = stepper.depth - 1;
    return arrow;
}

/// A map's name for the player, or its file's name for a map that has none.
std::string map_label(const Game& game, int map_num) {
    std::string name = map_display_name(game, map_num);
    return name.empty() ? map_name(map_num) : name;
}

std::string two_digits(int number) {
    return fmt::format("{:02}", number);
}

}  // namespace

void par_editor_stepper::create() {
    sprite = spr_editor_arrow;
    visible = true;
    frame_speed = 0;
    depth = widget_depth;
    make_arrows();
}

void par_editor_stepper::make_arrows() {
    const double width = game().sprites[spr_editor_arrow].width;
    // Each arrow is tested by itself, so the call from `step()` replaces just the one that has
    // gone.
    if (!minus) minus = make_arrow(*this, position(), spr_editor_arrow, keys::keypad_minus);
    if (!plus) {
        auto& arrow =
            make_arrow(*this, position() + Vec2{2 * width, 0}, spr_editor_arrow, keys::keypad_plus);
        // Mirrored, the image runs back to the left from its position. That is why it stands two
        // widths along: the pair then fills the two widths that `key_released()` tests.
        arrow.x_scale = -1;
        plus = arrow;
    }
}

void par_editor_stepper::step() {
    make_arrows();
}

void par_editor_stepper::key_released(Key key) {
    if (key != keys::keypad_minus && key != keys::keypad_plus) return;
    if (entries.empty()) return;
    const platform::Sprite& shape = game().sprites[sprite];
    // Several steppers can share these two keys, so the pointer decides which of them answers.
    if (!mouse_inside_region(game(), position(), {2.0 * shape.width, double(shape.height)})) {
        return;
    }
    const int count = static_cast<int>(entries.size());
    // Adding count - 1 steps back without a negative remainder. With 5 entries, minus at 0 gives
    // (0 + 4) % 5 = 4, and plus at 4 gives 5 % 5 = 0.
    prop_cur = (prop_cur + (key == keys::keypad_plus ? 1 : count - 1)) % count;
    apply();
}

void par_editor_stepper::draw() {
    // An empty list must leave here: the clamp below would get an upper bound of -1, under its
    // lower bound of 0, which `std::clamp` does not allow.
    if (entries.empty()) return;
    const std::size_t shown =
        static_cast<std::size_t>(std::clamp<int>(prop_cur, 0, int(entries.size()) - 1));
    scr_draw_text_pos(game(), entries[shown].label, position() + label_offset);
}

void par_editor_stepper::on_remove() {
    // The arrows are instances of their own and would outlive the stepper. Either may already be
    // gone.
    if (minus) minus->remove();
    if (plus) plus->remove();
}

// The first entry with that value wins. `apply()` is not called, so showing a value writes nothing
// back.
bool par_editor_stepper::show_value(std::string_view value) {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    if (found == entries.end()) return false;
    prop_cur = static_cast<int>(found - entries.begin());
    return true;
}

void obj_editor_quest_chooser::create() {
    par_editor_stepper::create();
    Game& here = game();
    // No quest comes first, so it is what the initial index of 0 shows.
    entries.push_back({loc_read_line(here, editor_line::no_event), std::string(no_quest)});
    for (int number = 0; number < quest_numbers; ++number) {
        const std::string name = fmt::format("qu_{:03}", number);
        if (!here.named.quests.contains(name)) continue;
        const std::string_view label = qu_descriptions(name);
        // A quest without a description goes by its script name, such as "qu_007".
        entries.push_back({label.empty() ? name : std::string(label), name});
    }
}

void obj_editor_quest_chooser::apply() {
    if (obj_editor* editor = the_editor(game())) editor->room.flags.quest = entries[prop_cur].value;
}

void obj_editor_map_chooser::create() {
    par_editor_stepper::create();
    for (int map_num = 0; map_num < game().run.map_count; ++map_num) {
        entries.push_back({map_label(game(), map_num), map_name(map_num)});
    }
    // Maps are entered in order with none left out, so an index is also a map number, and
    // `apply()` passes it on as one. A negative current map shows the first entry.
    prop_cur = std::max(0, current_map(game()));
}

void obj_editor_map_chooser::apply() {
    if (obj_editor* editor = the_editor(game())) editor_change_map(*editor, prop_cur);
}

void obj_editor_elevator_map_chooser::create() {
    par_editor_stepper::create();
    depth = pane_depth;
    for (int map_num = 0; map_num < game().run.map_count; ++map_num) {
        entries.push_back({map_label(game(), map_num), map_name(map_num)});
    }
    // A map that is not in the list leaves the first entry showing, while the room keeps its own
    // value until another is picked.
    if (obj_editor* editor = the_editor(game())) show_value(editor->room.flags.elevator.map);
}

void obj_editor_elevator_map_chooser::apply() {
    if (obj_editor* editor = the_editor(game())) {
        editor->room.flags.elevator.map = entries[prop_cur].value;
    }
}

void par_editor_elevator_room::make_arrows() {
    const double width = game().sprites[spr_editor_chooser_arrow_up].width;
    const double height = game().sprites[spr_editor_chooser_arrow_up].height;
    if (!plus) plus = make_arrow(*this, position(), spr_editor_chooser_arrow_up, keys::keypad_plus);
    if (!minus) {
        auto& arrow = make_arrow(*this, position() + Vec2{2 * width, height},
                                 spr_editor_chooser_arrow_up, keys::keypad_minus);
        // Flipped both ways, the up arrow points down. The flip also turns the image back over its
        // position, hence the offset of two widths and one height.
        arrow.x_scale = -1;
        arrow.y_scale = -1;
        minus = arrow;
    }
}

void par_editor_elevator_room::fill(const std::string& current, int line) {
    depth = pane_depth;
    for (int number = 0; number < room_numbers; ++number) {
        // Entered in order from 0, so each number is its own index. The value is the text that
        // goes into the room: 7 becomes "07".
        entries.push_back(
            {entry_label(game(), {.line = line, .number = number}), two_digits(number)});
    }
    const auto number = platform::parse_number(current);
    // Text that is no number gives 0, and a number outside the list goes to its nearer end: "40"
    // shows 31.
    prop_cur = number ? std::clamp(static_cast<int>(std::lround(*number)), 0, room_numbers - 1) : 0;
}

void obj_editor_elevator_room_x::create() {
    par_editor_stepper::create();
    // With no editor the list stays empty, so the stepper draws nothing and ignores its keys.
    if (obj_editor* editor = the_editor(game()))
        fill(editor->room.flags.elevator.column, editor_line::target_column);
}

void obj_editor_elevator_room_x::apply() {
    if (obj_editor* editor = the_editor(game())) {
        editor->room.flags.elevator.column = entries[prop_cur].value;
    }
}

void obj_editor_elevator_room_y::create() {
    par_editor_stepper::create();
    if (obj_editor* editor = the_editor(game()))
        fill(editor->room.flags.elevator.row, editor_line::target_row);
}

void obj_editor_elevator_room_y::apply() {
    if (obj_editor* editor = the_editor(game())) {
        editor->room.flags.elevator.row = entries[prop_cur].value;
    }
}

// The list and the slot it writes to are left for the maker to set. Until there are entries it
// draws nothing and takes no key.
void obj_editor_listmenu::create() {
    par_editor_stepper::create();
    depth = pane_depth;
    label_offset = {18, 1};
}

void obj_editor_listmenu::apply() {
    if (obj_editor* editor = the_editor(game())) {
        editor_set_property(*editor, layer, spot, obj, method, entries[prop_cur].value);
    }
}

void add_editor_steppers(Catalogue& catalogue) {
    catalogue.object<par_editor_stepper, GameObject>("par_editor_stepper");
    catalogue.object<obj_editor_quest_chooser, par_editor_stepper>("obj_editor_quest_chooser");
    catalogue.object<obj_editor_map_chooser, par_editor_stepper>("obj_editor_map_chooser");
    catalogue.object<obj_editor_elevator_map_chooser, par_editor_stepper>(
        "obj_editor_elevator_map_chooser");
    catalogue.object<par_editor_elevator_room, par_editor_stepper>("par_editor_elevator_room");
    catalogue.object<obj_editor_elevator_room_x, par_editor_elevator_room>(
        "obj_editor_elevator_room_x");
    catalogue.object<obj_editor_elevator_room_y, par_editor_elevator_room>(
        "obj_editor_elevator_room_y");
    catalogue.object<obj_editor_listmenu, par_editor_stepper>("obj_editor_listmenu");
}
