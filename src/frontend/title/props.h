#pragma once

// What stands round the title's menus.

#include "core/game.h"

/// In front of all of it.
inline constexpr double title_menu_depth = -10;

/// Slides the two words of the title into their places, or off the screen.
void show_title_words(Game& game, bool shown);
void switch_title_computer(Game& game, bool on);
