#pragma once

// Lettering from sprites, for the name entry.

#include <string_view>

#include "core/base.h"

/// What `case_offset` is for capitals; 0 gives small letters.
inline constexpr int capitals_offset = 33;

/// Digits, small letters and a few signs; any other character leaves a gap. "#" breaks the line,
/// and "@" is the cursor, which shows only while `cursor` is set.
void scr_draw_bigtext_pos(Graphics& graphics, std::string_view text, Vec2 at, bool cursor);

/// The alphabet, in three rows of nine.
void scr_draw_text_pos1(Graphics& graphics, Vec2 at, int case_offset);
