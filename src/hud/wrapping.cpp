#include "hud/wrapping.h"

#include "core/text.h"
#include "platform/utf8.h"

namespace {

constexpr int caption_width = 157;

}  // namespace

WrappedText wrap_text(const Game& game, std::u32string_view text, int width) {
    const FontId font = language_font(game);
    const auto measure = [&](std::u32string_view run) {
        return game.host.fonts.advance(font, run);
    };

    WrappedText wrapped;
    int row_width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool is_space = text[at] == U' ';
        const int next_word = is_space ? measure(text.substr(at, text.find(U' ', at + 1) - at)) : 0;
        if (row_width + next_word > width) {
            wrapped.text += U'#';
            ++wrapped.rows;
            row_width = 0;
            if (is_space) continue;
        }
        wrapped.text += text[at];
        row_width += measure(text.substr(at, 1));
    }
    return wrapped;
}

std::u32string cutscene_parse_text(const Game& game, int line) {
    return wrap_text(game, platform::decode_utf8(loc_read_line(game, line)), caption_width).text;
}
