#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/asset_id.h"

namespace platform {

/// Bitmap fonts, each opened when it is first used. All text is UTF-8, and "#" breaks a line.
class Fonts {
public:
    /// Reads the index "fonts.json". Throws DataError.
    explicit Fonts(const std::string& data_folder);
    /// With no fonts.
    Fonts();
    ~Fonts();

    int line_height(FontId font) const;
    /// Of the widest line.
    int width(FontId font, std::string_view text) const;
    int height(FontId font, std::string_view text) const;
    bool has_glyph(FontId font, char32_t character) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
