#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_id.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rows.h"

namespace platform {

struct Glyph {
    Image shape;  ///< White on transparent.
    Vec2 offset;  ///< Of the shape, from the pen at the top of the line.
    int advance = 0;
    std::vector<RowShape> rows;  ///< Where each row of the shape shows.
};

/// How a text is cut into lines. A newline always ends one.
struct LineBreaks {
    bool at_hash = true;
    int wrap_width = 0;        ///< Above 0, a word that would pass this width starts a new line.
    bool split_words = false;  ///< A word that is too wide even for a line of its own.
};

/// Bitmap fonts, each opened when it is first used. All text is UTF-8, and "#" breaks a line.
class Fonts {
public:
    /// Reads the index "fonts.json". Throws DataError.
    explicit Fonts(const std::string& data_folder);
    /// With no fonts.
    Fonts();
    ~Fonts();

    int line_height(FontId font) const;
    /// The row that the middle of its letters lies on, down from the top of a line. Scripts sit
    /// differently in their lines, so text is centred on this rather than on half the line.
    int middle(FontId font) const;
    /// Of the widest line.
    int width(FontId font, std::string_view text) const;
    /// A break at the very end opens no further line, so "#" is one line high.
    int height(FontId font, std::string_view text) const;
    bool has_glyph(FontId font, char32_t character) const;
    /// Of the fonts that can be read, the first that lacks the fewest of a text's characters.
    FontId best_for(std::string_view text) const;

    /// A character that the font lacks gives the font's own stand-in. Throws DataError.
    const Glyph& glyph(FontId font, char32_t character) const;
    /// How far the pen moves over these characters, "#" being one like any other.
    int advance(FontId font, std::u32string_view characters) const;
    std::vector<std::u32string> lines(FontId font, std::string_view text,
                                      LineBreaks breaks = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
