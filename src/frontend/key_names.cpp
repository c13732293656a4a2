/*
 * Turns a key into what the player sees for it: a cap picture and the label to write on it.
 * Dialogue and HUD have separate sets of caps, so each has its own pair of functions, and both
 * pairs rest on the same table and the same naming function. Use the icon and the name from the
 * same pair, as the label depends on which cap was chosen.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "frontend/services.h"
#include "platform/utf8.h"

namespace {

struct KeyName {
    Key key;
    std::string_view name;
};

// Names need not be unique: the period and the keypad point are both ".", so a name cannot be
// turned back into a key.
constexpr auto names = std::to_array<KeyName>({
    {keys::left, "Left"},
    {keys::right, "Right"},
    {keys::up, "Up"},
    {keys::down, "Down"},
    {keys::enter, "Enter"},
    {keys::escape, "Escape"},
    {keys::space, "Space"},
    {keys::shift, "Shift"},
    {keys::control, "CTRL"},
    {keys::alt, "Alt"},
    {keys::backspace, "Backspace"},
    {keys::tab, "Tab"},
    {keys::home, "Home"},
    {keys::end, "End"},
    {keys::del, "Delete"},
    {keys::insert, "Ins"},
    {keys::page_up, "PgUp"},
    {keys::page_down, "PgDn"},
    {keys::pause, "Pause"},
    {keys::print_screen, "PrtSc"},
    {keys::keypad_times, "*"},
    {keys::keypad_divide, "/"},
    {keys::keypad_plus, "+"},
    {keys::keypad_minus, "-"},
    {keys::keypad_point, "."},
    {keys::comma, ","},
    {keys::period, "."},
    {keys::semicolon, ";"},
    {keys::left_bracket, "["},
    {keys::right_bracket, "]"},
    {keys::quote, "'"},
    {keys::backslash, "\\"},
    {keys::slash, "/"},
});

/// Which cap a key has in dialogue and in the HUD. Cap 0 is blank and takes a label; the others
/// have their names drawn on.
struct KeyCaps {
    // The defaults matter: a key without an entry in the table gets cap 0 in both places.
    Key key = 0;
    int dialog = 0;
    int hud = 0;
};

// The two numbers are independent. Control is cap 3 in dialogue but 5 in the HUD, and Tab has a
// cap of its own only in the HUD.
constexpr auto own_caps = std::to_array<KeyCaps>({
    {keys::space, 1, 1},
    {keys::shift, 2, 2},
    {keys::control, 3, 5},
    {keys::alt, 4, 4},
    {keys::tab, 0, 6},
});

KeyCaps caps_of(Key key) {
    const auto* const entry = std::ranges::find(own_caps, key, &KeyCaps::key);
    return entry == own_caps.end() ? KeyCaps{} : *entry;
}

std::string label_for(Key key, int cap) {
    // A cap with its name drawn on gets a single space, not an empty string. Tab is therefore
    // labelled "Tab" in dialogue and " " in the HUD.
    return cap == 0 ? string_keycheck(key) : " ";
}

}  // namespace

std::string string_keycheck(Key key) {
    // The table comes first, then the ranges whose names can be worked out from a number.
    const auto* const entry = std::ranges::find(names, key, &KeyName::key);
    if (entry != names.end()) return std::string(entry->name);
    if (keys::is_function(key)) {
        // Counted from function key 0, so that key 1 reads "F1".
        return fmt::format("F{}", key - keys::function(0));
    }
    if (key >= keys::keypad(0) && key <= keys::keypad(9)) {
        return fmt::format("Numpad {}", key - keys::keypad(0));
    }
    // Any other key code is taken as a Unicode character: 65 gives "A".
    return platform::encode_utf8(std::u32string(1, static_cast<char32_t>(key)));
}

int keybinding_find_key_icon(Key key) {
    return caps_of(key).dialog;
}

std::string keybinding_find_key_name(Key key) {
    return label_for(key, caps_of(key).dialog);
}

int keybinding_find_key_icon_hud(Key key) {
    return caps_of(key).hud;
}

std::string keybinding_find_key_name_hud(Key key) {
    return label_for(key, caps_of(key).hud);
}
