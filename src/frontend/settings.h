#pragma once

// The rows with which both options menus begin: fullscreen and the three volumes.

#include <vector>

#include "frontend/options_menu.h"

namespace settings_row {
enum : int { fullscreen, master, music, sound, count };
}

std::vector<options_row> make_settings_rows(const Game& game);
/// Every frame, so that a volume is heard while its slider moves. It also notices a window that has
/// changed its mode by other means.
void apply_settings(Game& game, const options_menu& menu);
void set_fullscreen(Game& game, bool fullscreen);
/// Flips the window alone, and answers whether it now fills the screen.
bool options_toggle_fs(Game& game);
