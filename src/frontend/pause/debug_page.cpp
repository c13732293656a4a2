// The debug keys as a menu, for test play from the level editor.

#include <array>
#include <string>

#include "core/debug/debug_keys.h"
#include "fonts.h"
#include "frontend/pause/pause_menu.h"

namespace {

constexpr OptionsLayout layout{.origin = {30, 24}, .font = fnt_nesultra};
constexpr Vec2 value_column{140, 0};
// Named because press_debug_key has to recognise this key among the others.
constexpr Key palette_key = '9';

// One line of the page: the debug key it stands for, and a function that writes the current value
// out of the progress.
struct DebugRow {
    const char* label;
    Key key;
    std::string (*value)(const Progress&);
};

/// A flag shows as 0 or 1.
std::string number(int value) {
    return std::to_string(value);
}

// The order matters: a row's place here is also its place in debug_menu.rows, and both the key and
// the value are looked up by it.
constexpr auto debug_rows = std::to_array<DebugRow>({
    {"Max HP", '1', [](const Progress& p) { return number(p.max_hp); }},
    {"Rockets", '3',
     [](const Progress& p) {
         // The "d" makes a flag print as 0 or 1 instead of a word.
         return fmt::format("{:d}, cool: {:.2f}", p.can(ability::rockets), p.rocket_cost);
     }},
    {"Double Jump", '4', [](const Progress& p) { return number(p.can(ability::spin_jump)); }},
    {"Dash", '5',
     [](const Progress& p) {
         return fmt::format("{:d}, Hopper: {:d}", p.can(ability::dash), p.can(ability::hopper));
     }},
    {"Big Shot", '6', [](const Progress& p) { return number(p.has_mod(gun_mod::larger_gun)); }},
    {"Repeater", '7', [](const Progress& p) { return number(p.has_mod(gun_mod::repeater)); }},
    {"Palette", palette_key, [](const Progress& p) { return number(process_tally_palettes(p)); }},
    {"Water Drained", keys::function(5), [](const Progress& p) { return number(p.water_level); }},
    {"Lava Cooled", keys::function(6),
     [](const Progress& p) { return number(p.flows_cleared + p.lava_cooled); }},
    {"Vents Cleared", keys::function(7), [](const Progress& p) { return number(p.vents_cleared); }},
    {"Decoder State", keys::function(4),
     [](const Progress& p) { return number(p.decoder_discovered + p.decoder_complete); }},
});

// All rows share this action, so it finds its key by the cursor's row.
void press_debug_key(PAUSE_MENU& pause) {
    const Key key = debug_rows[pause.debug_menu.cursor_y].key;
    // An open action row runs on every step. Closing it here makes one confirm one key press.
    pause.debug_menu.inputting = false;
    // Without a game manager the key does nothing.
    if (auto* manager = pause.game().first<GAME_MANAGER>()) run_debug_key(*manager, key);
    // The options page must offer the new palette.
    if (key == palette_key) pause.menu = make_pause_options(pause.game(), pause_menu_options_quit);
}

}  // namespace

void process_create_debug_menu(PAUSE_MENU& pause) {
    // Starting from an empty menu puts the cursor on the first row and keeps a second call from
    // adding the rows twice.
    pause.debug_menu = {};
    for (const DebugRow& row : debug_rows) {
        pause.debug_menu.rows.push_back(action_row(row.label, press_debug_key));
    }
}

void pause_state_debug(PAUSE_MENU& pause) {
    Game& game = pause.game();
    // The event can be dropped, since a row has done its work inside its action. Stepping before
    // drawing lets the values below, read afresh from the progress, show a change in the same
    // frame.
    step_options_menu(pause, pause.debug_menu, pause.input);

    draw_page_heading(game, "DEBUG", layout.font);
    draw_options_menu(game, pause.debug_menu, layout);
    for (int row = 0; row < std::ssize(debug_rows); ++row) {
        draw_menu_text(game, debug_rows[row].value(game.progress), layout.row(row) + value_column,
                       Align::start, layout.font);
    }
}
