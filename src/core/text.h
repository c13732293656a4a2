#pragma once

#include <string>

#include "core/game.h"

void loc_init(Game& game);
void loc_cleanup(Game& game);

/// A line of the text table in the current language. Lines count from 1; any other is empty.
std::string loc_read_line(const Game& game, int line);

FontId language_font(Language language);
/// The current language's font.
FontId language_font(const Game& game);
/// How far the current language's letters come down to stand level with the English ones, in text
/// placed by the top of its row where no language offset is added.
int letter_drop(const Game& game);
/// Takes the current language's offsets, and makes its font the drawing font.
void process_define_font_settings(Game& game);
