/*
 * Draws words from sprite sheets, taking a character's index in one shared string as its frame
 * number. One function walks a pen through a given text, the other lays the alphabet out in a
 * grid.
 */
#include "hud/sprite_fonts.h"

#include "sprites/hud/lettering.h"

namespace {

/// The order of the frames in both fonts.
constexpr std::string_view characters = "0123456789abcdefghijklmnopqrstuvwxyz!.@$# ?";

}  // namespace

void scr_draw_bigtext_pos(Graphics& graphics, std::string_view text, Vec2 at, bool cursor) {
    constexpr Vec2 cell{11, 16};

    Vec2 pen = at;
    for (const char character : text) {
        if (character == '#') {
            pen = {at.x, pen.y + cell.y};
            continue;
        }
        const std::size_t frame = characters.find(character);
        // A space and a hidden cursor do have frames, so they are ruled out by name. The pen still
        // moves on past a gap, which keeps later letters in their columns.
        const bool is_gap =
            frame == std::string_view::npos || character == ' ' || (character == '@' && !cursor);
        if (!is_gap) graphics.sprite(spr_bigfont, static_cast<double>(frame), pen);
        pen.x += cell.x;
    }
}

void scr_draw_text_pos1(Graphics& graphics, Vec2 at, int case_offset) {
    constexpr int letters = 26;
    constexpr int columns = 9;
    constexpr double spacing = 24;
    constexpr int first_letter = static_cast<int>(characters.find('a'));

    for (int letter = 0; letter < letters; ++letter) {
        const int row = letter / columns;
        // Small "a" is frame 10; with an offset of 33 it becomes 43, the first frame past the 43
        // listed characters. Letter 10, "k", lands in row 1, column 1.
        graphics.sprite(spr_font1, first_letter + letter + case_offset,
                        at + Vec2{spacing * (letter % columns), spacing * row});
    }
}
