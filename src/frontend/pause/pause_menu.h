#pragma once

#include <vector>

#include "frontend/options_menu.h"

/// Covers the play view with one page at a time. It runs while it draws, as the world stands still.
struct PAUSE_MENU : GameObject, Menu {
    Routine previous_uistate;
    double ducklevel = 1;
    MenuInput input;

    std::vector<Routine> states;  ///< The pages that left and right turn through.
    int state_index = 0;
    Routine current_state;
    bool page_control = true;  ///< Off while a row or the question has the buttons.
    bool exiting = false;
    int t = 0;  ///< The phase of the page arrows, in degrees.

    RoomId marker;
    double minimap_iindex = 0;

    options_menu menu;
    options_menu confirm_menu;
    options_menu debug_menu;

    void create() override;
    void draw() override;
    void on_remove() override;
};

void pause_state_map(PAUSE_MENU& pause);
void pause_state_status(PAUSE_MENU& pause);
void pause_state_options(PAUSE_MENU& pause);
void pause_state_confirm(PAUSE_MENU& pause);
void pause_state_debug(PAUSE_MENU& pause);

/// Brings the map up to date and finds the player on it.
void prepare_map_page(PAUSE_MENU& pause);
/// `quit` is what the quit row does.
options_menu make_pause_options(const Game& game, Routine quit);
options_menu make_quit_question(const Game& game);
void process_create_debug_menu(PAUSE_MENU& pause);

void pause_menu_options_confirm(PAUSE_MENU& pause);
void pause_menu_options_quit(PAUSE_MENU& pause);

inline constexpr OptionsLayout pause_options_layout{.origin = {30, 32},
                                                    .check_box = 216,
                                                    .slider_start = 124,
                                                    .slider_end = 220,
                                                    .percent = 234,
                                                    .choice = 120};
/// The room for a name in the status page's windows.
inline constexpr int gear_name_width = 102;
