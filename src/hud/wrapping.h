#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

/// How wide a line of dialogue, or a banner's text, may grow.
inline constexpr int dialog_text_width = 210;

struct WrappedText {
    std::u32string text;  ///< With a "#" at each break.
    int rows = 1;         ///< A "#" that the text came with does not count.
};

/// Breaks at spaces, measuring in the language's font. A run without spaces, as in Japanese, breaks
/// after the character that passes the width.
WrappedText wrap_text(const Game& game, std::u32string_view text, int width);

/// A line of the text table, wrapped for a cutscene's caption. Line 0 is empty.
std::u32string cutscene_parse_text(const Game& game, int line);
