#pragma once

// Text that is drawn a character at a time, so that each can move by itself. "#" breaks a line, and
// a screen shake rattles every character. Both drawers make the language's font the drawing font.

#include <string_view>

#include "core/game.h"
#include "hud/dialog_box.h"

void scr_draw_text_pos(Game& game, std::string_view text, Vec2 at, Color color = colors::white);

/// Also moves the characters by a style, shows the quest's button or text for a "[", and a "#" for
/// an "@". It moves the wave on, so call it once a frame.
void scr_draw_dialog_pos(Game& game, dialog_text_style& style, std::u32string_view text, Vec2 at);

/// A capital, digit or sign, for readouts that have gone haywire.
char random_char(platform::Random& random);
