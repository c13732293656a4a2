/*
 * Builds the title's options from the preferences, lets the shared options menu move through them
 * and writes the changes back. Rows are known by their position, so make_rows and the row
 * constants must agree. While keys are being bound the screen neither steps nor draws. Back
 * removes it and wakes TITLE_MANAGER, which has been idle in its options state.
 */
#include "frontend/title/title_options.h"

#include <array>
#include <utility>

#include "core/preferences.h"
#include "core/text.h"
#include "frontend/settings.h"
#include "frontend/title/key_binding.h"
#include "frontend/title/menu_cat.h"
#include "frontend/title/props.h"
#include "frontend/title/title_manager.h"
#include "sounds/frontend.h"

namespace {

constexpr int language_line = 564;
constexpr int keybinding_line = 575;
/// Each language's own name, in the order of their numbers.
constexpr std::array<int, language_count> language_name_lines{565, 566, 567, 568, 569,
                                                              570, 573, 574, 571, 572};

// The shared settings come first in make_rows, then language, then rumble. A row put in ahead of
// these shifts the numbers that apply_row compares.
constexpr int language_row = settings_row::count;
constexpr int rumble_row = language_row + 1;

void titlemenu_fn_select_keybinding(TITLE_OPTIONS& options) {
    options.game().play_sound(snd_menu_select, menu_sound_priority);
    // Cleared before the key screen is created, so that the two don't both answer the same
    // buttons.
    options.has_initialized = false;
    options.game().create<TITLE_OPTIONS_KEYBINDING>();
}

void titlemenu_fn_save_options(TITLE_OPTIONS& options) {
    process_save_userprefs(options.game());
}

void titlemenu_fn_quit_options(TITLE_OPTIONS& options) {
    Game& game = options.game();
    send_menu_cat(game, kind<pf_wp_select_start>);
    options.remove();
    titlemenu_fn_save_options(options);
    show_title_words(game, true);
    // The title's cursor is left alone, so it is still on the Options entry.
    for (auto& title : game.all<TITLE_MANAGER>()) title.state = title_menu_state::main_menu;
    switch_title_computer(game, false);
}

options_row make_language_row(const Game& game) {
    std::vector<options_choice> languages;
    for (int number = 1; number <= language_count; ++number) {
        languages.push_back({number, loc_read_line(game, language_name_lines[number - 1]),
                             language_font(Language{number})});
    }
    return choice_row(loc_read_line(game, language_line), std::move(languages),
                      static_cast<int>(game.prefs.language));
}

std::vector<options_row> make_rows(const Game& game) {
    std::vector<options_row> rows = make_settings_rows(game);
    rows.push_back(make_language_row(game));
    rows.push_back(toggle_row("RUMBLE", game.prefs.rumble));
    rows.push_back(
        action_row(loc_read_line(game, keybinding_line), titlemenu_fn_select_keybinding));
    rows.push_back(action_row(loc_read_line(game, menu_line::back), titlemenu_fn_quit_options));
    return rows;
}

void apply_row(TITLE_OPTIONS& options) {
    Game& game = options.game();
    const options_menu& menu = options.menu;
    const options_row& row = menu.rows[menu.cursor_y];
    if (menu.cursor_y == settings_row::fullscreen) set_fullscreen(game, row.on);
    if (menu.cursor_y == rumble_row) game.prefs.rumble = row.on;
    if (menu.cursor_y == language_row) {
        // The language must change first, as the fonts and the labels that follow depend on it.
        game.prefs.language = Language{row.chosen().value};
        process_define_font_settings(game);
        options.relabel();
    }
}

}  // namespace

void TITLE_OPTIONS::create() {
    depth = title_menu_depth;
    menu.rows = make_rows(game());
}

// Takes over the labels alone, so values and cursor stay as the player left them. This relies on
// make_rows giving the same rows in the same order each time.
void TITLE_OPTIONS::relabel() {
    const std::vector<options_row> fresh = make_rows(game());
    for (std::size_t row = 0; row < fresh.size(); ++row) menu.rows[row].label = fresh[row].label;
}

void TITLE_OPTIONS::step() {
    if (!has_initialized) return;
    input.read(game());
    const bool settled = step_options_menu(*this, menu, input) == MenuEvent::settled;
    if (settled) apply_row(*this);
    // Runs every frame, so a setting still being changed takes effect at once. The file is written
    // only when a change has settled, and after both steps above, so that it holds the new values.
    apply_settings(game(), menu);
    if (settled) process_save_userprefs(game());
}

void TITLE_OPTIONS::draw() {
    if (has_initialized) draw_options_menu(game(), menu, title_options_layout);
}

void add_title_options(Catalogue& catalogue) {
    catalogue.object<TITLE_OPTIONS, GameObject>("TITLE_OPTIONS");
}
