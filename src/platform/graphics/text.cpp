/*
 * Lays a text out in lines and blits its glyphs onto the target, or stores the call while a
 * recording runs. The fonts split the text; the block is shifted once by its full height, then
 * each line by its own advance, so that lines of different widths share one centre or one end.
 */
#include "platform/graphics/blit.h"
#include "platform/graphics/graphics.h"

namespace platform {
namespace {

/// How far a text of this size starts before its position, in whole pixels.
int lead(Align align, int size) {
    switch (align) {
        case Align::center: return size / 2;
        case Align::end: return size;
        default: return 0;
    }
}

}  // namespace

void Graphics::text(std::string_view text, Vec2 at, const TextStyle& style) {
    if (recording_) {
        TextStyle resolved = style;
        // Settled now, so that a change of `font` after this call does not alter a text already
        // recorded.
        if (!resolved.font) resolved.font = font;
        recording_->push_back(
            {.kind = DrawCall::Kind::text, .at = at, .text = std::string(text), .style = resolved});
        return;
    }
    if (!target_) return;
    const FontId face = style.font ? style.font : font;
    const auto lines = fonts_.lines(face, text, {style.hash_breaks_line, style.wrap_width});
    const int line_height = style.line_height > 0 ? style.line_height : fonts_.line_height(face);
    const Look ink{.tint = style.color, .alpha = style.alpha};

    const Vec2 anchor = on_target(at);
    Vec2 pen = anchor;
    if (style.vertical == Align::center) {
        // On the middle of the letters, which in some scripts lies well above half the line.
        const int rows_above = (static_cast<int>(lines.size()) - 1) * line_height / 2;
        // Three lines of height 10 give 2 * 10 / 2 = 10 rows above, which puts the middle line's
        // letters on the anchor.
        pen.y -= rows_above + fonts_.middle(face);
    } else {
        pen.y -= lead(style.vertical, static_cast<int>(lines.size()) * line_height);
    }
    for (const std::u32string& characters : lines) {
        pen.x = anchor.x - lead(style.horizontal, fonts_.advance(face, characters));
        for (const char32_t character : characters) {
            const Glyph& glyph = fonts_.glyph(face, character);
            blit(*target_, {glyph.shape, glyph.shape.bounds(), {}, glyph.rows}, pen + glyph.offset,
                 ink);
            pen.x += glyph.advance;
        }
        pen.y += line_height;
    }
}

}  // namespace platform
