/*
 * Asks for a new key for each action in turn, and stores them together once all are given. A step
 * either counts down a short wait, in which input is ignored, or listens for one key. Accepted
 * keys gather in keys_selected in the order of keybinding_order, so giving up part of the way
 * leaves the preferences as they were. Both ways out go through return_to_options.
 */
#include "frontend/title/key_binding.h"

#include <algorithm>

#include "core/preferences.h"
#include "core/text.h"
#include "frontend/services.h"
#include "frontend/title/props.h"
#include "frontend/title/title_options.h"
#include "hud/services.h"
#include "sounds/frontend.h"
#include "sounds/player/suit.h"
#include "sprites/frontend/options.h"

namespace {

/// The four directions share a prompt, and an arrow tells them apart.
constexpr std::array<int, keybinding_order.size()> prompt_lines{580, 580, 580, 580, 581,
                                                                582, 583, 584, 585};
constexpr int press_line = 587;
// The order is that of the first four entries in keybinding_order, because may_take compares an
// arrow's place here with key_cursor. The draw code also uses that index as the frame of the arrow
// sprite.
constexpr std::array arrows{keys::up, keys::down, keys::left, keys::right};

/// Keys that the game or the system needs, or that have no cap to show.
constexpr std::array reserved_keys{
    keys::backspace,    keys::enter,         keys::pause,       keys::caps_lock,
    keys::escape,       keys::page_up,       keys::page_down,   keys::end,
    keys::home,         keys::insert,        keys::del,         keys::left_system,
    keys::right_system, keys::keypad_times,  keys::keypad_plus, keys::keypad_minus,
    keys::keypad_point, keys::keypad_divide, keys::num_lock,    keys::scroll_lock,
    keys::equals,       keys::minus,         keys::grave,
};

bool invalid_keybind(const Game& game, Key key) {
    const bool reserved = keys::is_function(key) || std::ranges::count(reserved_keys, key) > 0;
    if (reserved) game.log("Invalid Keybind!");
    return reserved;
}

bool may_take(const TITLE_OPTIONS_KEYBINDING& capture, Key key) {
    if (std::ranges::count(capture.keys_selected, key) > 0) return false;
    // The arrows always steer, so each can stand for its own direction only.
    const auto* const arrow = std::ranges::find(arrows, key);
    // The left arrow is at place 2, so it is taken while key_cursor is 2, which asks for left, and
    // refused at 4, which asks for jump.
    if (arrow != arrows.end()) return arrow - arrows.begin() == capture.key_cursor;
    return !invalid_keybind(capture.game(), key);
}

void await_key(TITLE_OPTIONS_KEYBINDING& capture) {
    Game& game = capture.game();
    const Key key = game.input.last_key;  // Of a modifier, this is its plain code.
    if (!game.input.keyboard.pressed(key)) return;
    if (may_take(capture, key)) {
        capture.keys_selected.push_back(key);
        capture.wait_timer = TITLE_OPTIONS_KEYBINDING::wait_frames;
        game.play_sound(snd_menu_select, menu_sound_priority);
    } else {
        // A refused key changes neither the timer nor the cursor, so the same prompt goes on
        // waiting.
        game.play_sound(snd_suit_exit_cancel, 1);
    }
}

// Needs one key for each action, or the index would run past the end of keys_selected; step
// compares the sizes before it calls this. The button names are defined after the new bindings are
// in place.
void keybinding_menu_save_keys(const TITLE_OPTIONS_KEYBINDING& capture) {
    Game& game = capture.game();
    for (std::size_t action = 0; action < keybinding_order.size(); ++action) {
        game.prefs.*keybinding_order[action] = capture.keys_selected[action];
    }
    process_save_userprefs(game);
    process_define_button_names(game);
}

void return_to_options(TITLE_OPTIONS_KEYBINDING& capture) {
    capture.remove();
    for (auto& options : capture.game().all<TITLE_OPTIONS>()) {
        options.has_initialized = true;
        options.menu.inputting = false;
    }
}

}  // namespace

void keybinding_set_to_defaults(Game& game) {
    // A freshly made Preferences supplies the default values. Only the bindings are copied from
    // it, and nothing is saved here.
    const Preferences defaults;
    for (const auto binding : keybinding_order) game.prefs.*binding = defaults.*binding;
}

void TITLE_OPTIONS_KEYBINDING::create() {
    depth = title_menu_depth;
}

void TITLE_OPTIONS_KEYBINDING::step() {
    // The first wait takes key_cursor from -1 to 0. After that, each accepted key starts a wait of
    // 20 steps, and the cursor moves on when it runs out.
    if (wait_timer > 0 && --wait_timer == 0) {
        if (keys_selected.size() == keybinding_order.size()) {
            keybinding_menu_save_keys(*this);
            return_to_options(*this);
            // Leaving here keeps key_cursor at 8, the last index of prompt_lines; going on would
            // make it 9.
            return;
        }
        ++key_cursor;
    }
    if (wait_timer > 0) return;

    // Someone with only a gamepad could never answer, so any of its buttons gives up.
    if (game().input.pad.buttons.any_pressed()) {
        game().play_sound(snd_menu_deselect, menu_sound_priority);
        return_to_options(*this);
    } else {
        await_key(*this);
    }
}

void TITLE_OPTIONS_KEYBINDING::relabel() const {
    for (auto& options : game().all<TITLE_OPTIONS>()) options.relabel();
}

void TITLE_OPTIONS_KEYBINDING::draw() {
    constexpr double middle = 214;
    draw_frame2(graphics(), {134, 76}, {294, 116});

    // The cursor is still -1 during the first wait, when the first prompt already shows.
    const int action = std::max(key_cursor, 0);
    const bool has_arrow = action < std::ssize(arrows);
    const std::string prompt = loc_read_line(game(), prompt_lines[action]);
    // The text moves 4 pixels left to make room for the arrow. A prompt 60 pixels wide is centred
    // on 210, and its arrow goes to 210 + 30 + 6 = 246.
    const Vec2 at{has_arrow ? middle - 4 : middle, 86};
    draw_menu_text(game(), prompt, at, Align::center);
    if (has_arrow) {
        graphics().sprite(spr_directions, action,
                          at + Vec2{menu_text_width(game(), prompt) / 2.0 + 6, 0});
    }

    if (wait_timer == 0) {
        draw_menu_text(game(), loc_read_line(game(), press_line), {middle, 126}, Align::center);
    } else if (!keys_selected.empty()) {
        draw_menu_text(game(), string_keycheck(keys_selected.back()), {middle, 100}, Align::center);
    }
}

void add_key_binding(Catalogue& catalogue) {
    catalogue.object<TITLE_OPTIONS_KEYBINDING, GameObject>("TITLE_OPTIONS_KEYBINDING");
}
