/*
 * Runs the options page of the pause menu and the question that guards its quit row. The rows hold
 * what the player has set; each frame their values are copied out to the preferences, the sound
 * and the palette, while saving waits until a row settles. Row actions steer the menu by changing
 * current_state for the next frame, or by setting exiting, which cuts the present one short.
 */
#include <utility>

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/text.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/settings.h"

namespace {

constexpr int first_palette_line = 495;
constexpr int heading_line = 539;
constexpr int palette_line = 542;
constexpr int quit_line = 550;

// make_pause_options adds the palette row straight after the settings rows, so their count is its
// index. A row put between them would break this.
constexpr int palette_row = settings_row::count;

options_row make_palette_row(const Game& game) {
    std::vector<options_choice> palettes;
    for (int id = 0; id < palette_count; ++id) {
        // Locked palettes leave gaps, so a choice carries its palette id as its value: its place
        // in the list can differ from the id.
        if (id >= free_palettes && !game.progress.palette_unlocked[id]) continue;
        palettes.push_back({id, loc_read_line(game, first_palette_line + id)});
    }
    const auto* manager = game.first<GAME_MANAGER>();
    return choice_row(loc_read_line(game, palette_line), std::move(palettes),
                      manager ? manager->palette_index : 0);
}

void apply_palette(Game& game, int palette) {
    game.progress.palette_default = palette;
    if (auto* manager = game.first<GAME_MANAGER>()) manager->palette_index = palette;
}

void pause_menu_options_confirm_no(PAUSE_MENU& pause) {
    pause.confirm_menu.inputting = false;
    pause.current_state = pause_state_options;
    pause.page_control = true;
}

void pause_menu_options_close(PAUSE_MENU& pause) {
    if (auto* manager = pause.game().first<GAME_MANAGER>()) game_changestate_play(*manager);
    pause.exiting = true;
    pause.remove();
}

}  // namespace

// The options page still finishes its frame after this, and the question takes over on the next
// draw. The cursor goes back to row 0, which is "no" in make_quit_question.
void pause_menu_options_confirm(PAUSE_MENU& pause) {
    pause.menu.inputting = false;
    pause.confirm_menu.cursor_y = 0;
    pause.current_state = pause_state_confirm;
}

void pause_menu_options_quit(PAUSE_MENU& pause) {
    process_gamemanager_goto_title(pause.game());
    pause.exiting = true;
}

options_menu make_pause_options(const Game& game, Routine quit) {
    options_menu menu{make_settings_rows(game)};
    menu.rows.push_back(make_palette_row(game));
    menu.rows.push_back(action_row(loc_read_line(game, quit_line), quit));
    menu.rows.push_back(action_row(loc_read_line(game, menu_line::back), pause_menu_options_close));
    return menu;
}

options_menu make_quit_question(const Game& game) {
    return {{action_row(loc_read_line(game, menu_line::no), pause_menu_options_confirm_no),
             action_row(loc_read_line(game, menu_line::yes), pause_menu_options_quit)}};
}

void pause_state_options(PAUSE_MENU& pause) {
    Game& game = pause.game();
    options_menu& menu = pause.menu;
    const MenuEvent event = step_options_menu(pause, menu, pause.input);
    if (pause.exiting) return;

    bool& fullscreen_box = menu.rows[settings_row::fullscreen].on;
    const bool settled = event == MenuEvent::settled;
    // This must come before apply_settings, which takes the mode from the display. A toggle that
    // had not reached the display by then would be lost, and the box set back below.
    if (settled && menu.cursor_y == settings_row::fullscreen) set_fullscreen(game, fullscreen_box);
    apply_settings(game, menu);
    apply_palette(game, menu.rows[palette_row].chosen().value);
    fullscreen_box = game.prefs.fullscreen;

    if (event == MenuEvent::started) pause.page_control = false;
    if (settled) {
        pause.page_control = true;
        process_save_userprefs(game);
    }

    draw_page_heading(game, loc_read_line(game, heading_line));
    draw_options_menu(game, menu, pause_options_layout);
}

void pause_state_confirm(PAUSE_MENU& pause) {
    step_options_menu(pause, pause.confirm_menu, pause.input);
    if (pause.exiting) return;
    draw_page_heading(pause.game(), loc_read_line(pause.game(), menu_line::sure));
    draw_options_menu(pause.game(), pause.confirm_menu, pause_options_layout);
}
