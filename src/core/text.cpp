/*
 * Supplies the game's text and the look of its letters for the chosen language. The table is read
 * once into the game, and a lookup then picks a row by line number and a column by language. The
 * font and the drawing offsets come from a single choice by language.
 */
#include "core/text.h"

#include "core/data_files.h"
#include "fonts.h"

namespace {

/// Before the languages stand the line's number, its scene, its speaker and a note.
constexpr std::size_t columns_before_english = 4;

struct Typeface {
    FontId font;
    int text_x_offset;
    int text_offset;
    int ui_text_offset;
    int hud_text_offset;
    int text_v_spacing;
};

Typeface typeface_of(Language language) {
    using enum Language;
    switch (language) {
        case english:
        case french:
        case german:
        case spanish:
        case portuguese: return {fnt_latin, 0, -1, 0, 3, -4};
        case russian: return {fnt_russian, 0, 1, 2, 5, -2};
        case japanese: return {fnt_japanese, 2, 3, 2, 5, 1};
        case korean: return {fnt_korean, 2, 2, 0, 3, 0};
        case chinese: return {fnt_chinese, 0, 2, 0, 3, 0};
        // The same letters, with the punctuation centred.
        case traditional_chinese: return {fnt_chinese_traditional, 0, 2, 0, 3, 0};
    }
    // Reached only by a value that matches no case above, since those all return.
    return {fnt_latin, 0, 0, 0, 0, -5};
}

}  // namespace

void loc_init(Game& game) {
    process_define_font_settings(game);
    game.text.csv =
        platform::parse_text_grid(require_data(game, "localization_full.csv", largest_text_table));
}

void loc_cleanup(Game& game) {
    game.text.csv = {};
}

std::string loc_read_line(const Game& game, int line) {
    // The test against 1 comes first, so a negative number is never cast to an unsigned one.
    if (line < 1 || static_cast<std::size_t>(line) > game.text.csv.rows()) return {};
    // A language with the value 1 reads column index 4, the first after the four leading columns.
    const auto column = columns_before_english + static_cast<std::size_t>(game.prefs.language) - 1;
    return std::string(game.text.csv.cell(static_cast<std::size_t>(line - 1), column));
}

FontId language_font(Language language) {
    return typeface_of(language).font;
}

FontId language_font(const Game& game) {
    return language_font(game.prefs.language);
}

int letter_drop(const Game& game) {
    const platform::Fonts& fonts = game.host.fonts;
    return fonts.middle(fnt_latin) - fonts.middle(language_font(game));
}

void process_define_font_settings(Game& game) {
    // The offsets are copies, so a change of language reaches them only when this runs again,
    // while loc_read_line follows the preference at once.
    const Typeface face = typeface_of(game.prefs.language);
    game.graphics.font = face.font;
    game.text.text_x_offset = face.text_x_offset;
    game.text.text_offset = face.text_offset;
    game.text.ui_text_offset = face.ui_text_offset;
    game.text.hud_text_offset = face.hud_text_offset;
    game.text.text_v_spacing = face.text_v_spacing;
}
