#include "hud/wrapping.h"

#include "core/text.h"
#include "platform/utf8.h"

namespace {

constexpr int caption_width = 157;

/// Marks that East Asian readers never see at the start of a row.
constexpr std::u32string_view closing_marks = U"。、，．！？：；」』）〕】…ーっゃゅょッャュョ";

/// How many characters at most go down with closing marks, so that a run of nothing but marks
/// still breaks somewhere.
constexpr std::size_t most_carried = 2;

bool closes(char32_t character) {
    return closing_marks.find(character) != std::u32string_view::npos;
}

/// How many of the characters written last go down to the new row, so that it does not start with
/// a closing mark: none when those characters were not written on this row, or are marks too.
std::size_t carried_down(std::u32string_view written, std::u32string_view text, std::size_t at) {
    for (std::size_t carried = 0; carried <= most_carried && carried <= at; ++carried) {
        if (!closes(text[at - carried])) return carried;
        if (carried == written.size()) return 0;
        const char32_t last = written[written.size() - 1 - carried];
        if (last == U'#' || last == U' ') return 0;
    }
    return 0;
}

/// Breaks the row before `text[at]`.
void break_row(WrappedText& wrapped, std::u32string_view text, std::size_t at, int& row_width,
               const auto& measure) {
    const std::size_t carried = carried_down(wrapped.text, text, at);
    const std::u32string down = wrapped.text.substr(wrapped.text.size() - carried);
    wrapped.text.resize(wrapped.text.size() - carried);
    wrapped.text += U'#';
    wrapped.text += down;
    ++wrapped.rows;
    row_width = measure(down);
}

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
            if (is_space) {
                wrapped.text += U'#';
                ++wrapped.rows;
                row_width = 0;
                continue;
            }
            break_row(wrapped, text, at, row_width, measure);
        }
        wrapped.text += text[at];
        row_width += measure(text.substr(at, 1));
    }
    return wrapped;
}

std::u32string cutscene_parse_text(const Game& game, int line) {
    return wrap_text(game, platform::decode_utf8(loc_read_line(game, line)), caption_width).text;
}
