#include "platform/graphics/fonts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/files/asset_index.h"
#include "platform/utf8.h"

namespace platform {
namespace {

struct FreeTypeDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

struct Font {
    std::string file;
    int line_height = 0;
    int baseline = 0;  ///< Down from the top of the line.
    int middle = 0;    ///< Of its letters, down from the top of the line.
    /// Punctuation set at the foot of its cell on the left, as some scripts write it.
    std::vector<char32_t> low_left;
    /// Punctuation set in the middle of its cell.
    std::vector<char32_t> centred;
    /// Marks drawn in their full-width forms, as tall as the script beside them, but closed up to
    /// their ink so that they take no more room than the narrow ones.
    std::vector<char32_t> full_width_marks;
    /// Where its digits come from, so that numbers look alike in every script.
    FontId digits_from;
    std::unique_ptr<FT_FaceRec_, FreeTypeDeleter> face;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// From one bit to a pixel, the leftmost in the highest bit.
Image shape_of(const FT_Bitmap& bitmap) {
    Image shape({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    for (int y = 0; y < shape.height(); ++y) {
        const unsigned char* bits = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
        for (int x = 0; x < shape.width(); ++x) {
            if (bits[x / 8] & (0x80 >> (x % 8))) shape.row(y)[x] = colors::white;
        }
    }
    return shape;
}

Glyph load_glyph(FT_Face face, char32_t character, int baseline) {
    constexpr int units_per_pixel = 64;
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return {};
    const FT_GlyphSlotRec& loaded = *face->glyph;
    if (loaded.bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return {};
    return {shape_of(loaded.bitmap),
            {static_cast<double>(loaded.bitmap_left),
             static_cast<double>(baseline - loaded.bitmap_top)},
            static_cast<int>(loaded.advance.x / units_per_pixel)};
}

/// The letters of a readout such as a clock, which a font may borrow so that every language shows
/// the same figures, spaced alike.
bool is_figure(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U':';
}

struct Ink {
    int left, top, right, bottom;
};

std::optional<Ink> ink_of(const Image& shape) {
    std::optional<Ink> ink;
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (shape.row(y)[x].alpha == 0) continue;
            if (!ink) ink = Ink{x, y, x, y};
            ink = Ink{std::min(ink->left, x), std::min(ink->top, y), std::max(ink->right, x),
                      std::max(ink->bottom, y)};
        }
    }
    return ink;
}

/// Its ink's foot on the baseline, at the left of its cell.
void set_low_left(Glyph& glyph, int baseline) {
    constexpr int left_margin = 1;
    const auto ink = ink_of(glyph.shape);
    if (!ink) return;
    glyph.offset = {static_cast<double>(left_margin - ink->left),
                    static_cast<double>(baseline - ink->bottom)};
}

/// The full-width form of a mark of the narrow range, such as ？ for ?.
char32_t full_width_form(char32_t mark) {
    constexpr char32_t to_full_width = U'！' - U'!';
    return mark + to_full_width;
}

/// Its ink one pixel from either side of its advance; the rows stay as the font set them.
void close_up(Glyph& glyph) {
    constexpr int margin = 1;
    const auto ink = ink_of(glyph.shape);
    if (!ink) return;
    glyph.offset.x = margin - ink->left;
    glyph.advance = ink->right - ink->left + 1 + 2 * margin;
}

/// Its ink in the middle of the cell that a square letter fills.
void set_centred(Glyph& glyph, const Glyph& square) {
    const auto ink = ink_of(glyph.shape);
    const auto cell = ink_of(square.shape);
    if (!ink || !cell) return;
    const double middle_y = square.offset.y + (cell->top + cell->bottom) / 2.0;
    glyph.offset = {std::floor((glyph.advance - (ink->right - ink->left + 1)) / 2.0) - ink->left,
                    std::round(middle_y - (ink->top + ink->bottom) / 2.0)};
}

}  // namespace

struct Fonts::State {
    std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter> library;  ///< First, to outlive the faces.
    std::unordered_map<FontId, Font, AssetHash> fonts;
    std::vector<FontId> in_order;
    const Glyph blank{};

    Font* find(FontId id) {
        const auto found = fonts.find(id);
        return found == fonts.end() ? nullptr : &found->second;
    }

    FT_Face open(Font& font) {
        if (font.face) return font.face.get();
        if (FT_Library started = nullptr; !library && FT_Init_FreeType(&started) == 0) {
            library.reset(started);
        }
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), font.file.c_str(), 0, &face) != 0) {
            throw DataError(font.file, "it is missing, or not a font");
        }
        std::unique_ptr<FT_FaceRec_, FreeTypeDeleter> opened(face);
        if (FT_Select_Size(face, 0) != 0) throw DataError(font.file, "it is not a bitmap font");
        // FreeType picks a character map by itself only when the font calls it Unicode.
        if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
        font.face = std::move(opened);
        return face;
    }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {}

Fonts::Fonts(const std::string& data_folder) : Fonts() {
    if (data_folder.empty()) return;
    read_asset_index(data_folder + "/fonts.json", [&](const std::string& name, const Json& fields) {
        Font& font = state_->fonts[state_->in_order.emplace_back(name)];
        font.file = data_folder + "/" + fields.at("file").get<std::string>();
        font.line_height = fields.at("line_height");
        font.baseline = fields.at("baseline");
        font.middle = fields.at("middle");
        if (fields.contains("low_left")) {
            for (const auto& code : fields.at("low_left")) font.low_left.push_back(code);
        }
        if (fields.contains("centred")) {
            for (const auto& code : fields.at("centred")) font.centred.push_back(code);
        }
        if (fields.contains("full_width_marks")) {
            for (const auto& code : fields.at("full_width_marks")) {
                font.full_width_marks.push_back(code);
            }
        }
        if (fields.contains("digits_from")) {
            font.digits_from = FontId(fields.at("digits_from").get<std::string>());
        }
    });
    // A font lends its digits only if it has its own, so that no lending goes round in a circle.
    for (auto& [id, font] : state_->fonts) {
        const Font* lender = state_->find(font.digits_from);
        if (!lender || lender->digits_from) font.digits_from = {};
    }
}

Fonts::~Fonts() = default;

int Fonts::line_height(FontId font) const {
    const Font* found = state_->find(font);
    return found ? found->line_height : 0;
}

int Fonts::middle(FontId font) const {
    const Font* found = state_->find(font);
    return found ? found->middle : 0;
}

int Fonts::width(FontId font, std::string_view text) const {
    int widest = 0;
    for (const auto& line : lines(font, text)) widest = std::max(widest, advance(font, line));
    return widest;
}

int Fonts::height(FontId font, std::string_view text) const {
    return static_cast<int>(lines(font, text).size()) * line_height(font);
}

bool Fonts::has_glyph(FontId font, char32_t character) const {
    Font* found = state_->find(font);
    return found && FT_Get_Char_Index(state_->open(*found), character) != 0;
}

FontId Fonts::best_for(std::string_view text) const {
    const std::u32string characters = decode_utf8(text);
    FontId best;
    std::ptrdiff_t fewest = std::ssize(characters) + 1;
    for (const FontId font : state_->in_order) {
        const auto lacks = [&](char32_t one) { return one != U'\n' && !has_glyph(font, one); };
        try {
            const std::ptrdiff_t lacking = std::ranges::count_if(characters, lacks);
            if (lacking < fewest) best = font;
            fewest = std::min(fewest, lacking);
        } catch (const DataError&) {
            continue;  // The text may be the very message about this font.
        }
        if (fewest == 0) break;
    }
    return best;
}

const Glyph& Fonts::glyph(FontId font, char32_t character) const {
    Font* found = state_->find(font);
    if (!found) return state_->blank;
    auto& glyphs = found->glyphs;
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
    const auto kept = [&](Glyph made) -> const Glyph& {
        made.rows = row_shapes(made.shape);
        return glyphs[character] = std::move(made);
    };
    if (is_figure(character) && found->digits_from) {
        // Standing on this font's baseline, as the lender's stand on its own.
        Glyph borrowed = glyph(found->digits_from, character);
        borrowed.offset.y += found->baseline - state_->find(found->digits_from)->baseline;
        return kept(std::move(borrowed));
    }
    if (std::ranges::find(found->full_width_marks, character) != found->full_width_marks.end()) {
        Glyph wide = load_glyph(state_->open(*found), full_width_form(character), found->baseline);
        close_up(wide);
        return kept(std::move(wide));
    }
    Glyph loaded = load_glyph(state_->open(*found), character, found->baseline);
    if (std::ranges::find(found->low_left, character) != found->low_left.end()) {
        set_low_left(loaded, found->baseline);
    }
    if (std::ranges::find(found->centred, character) != found->centred.end()) {
        // A square letter marks the middle of the cell.
        set_centred(loaded, load_glyph(state_->open(*found), U'口', found->baseline));
    }
    return kept(std::move(loaded));
}

int Fonts::advance(FontId font, std::u32string_view characters) const {
    int total = 0;
    for (const char32_t character : characters) total += glyph(font, character).advance;
    return total;
}

std::vector<std::u32string> Fonts::lines(FontId font, std::string_view text,
                                         LineBreaks breaks) const {
    std::vector<std::u32string> lines;
    std::u32string line;
    // Both are kept as the line grows: measuring it anew or searching it at each letter made a long
    // word cost its square.
    int line_width = 0;
    std::size_t last_space = std::u32string::npos;
    for (const char32_t character : decode_utf8(text)) {
        if (character == U'\n' || (character == U'#' && breaks.at_hash)) {
            lines.push_back(std::exchange(line, {}));
            line_width = 0;
            last_space = std::u32string::npos;
            continue;
        }
        line += character;
        line_width += glyph(font, character).advance;
        if (character == U' ') last_space = line.size() - 1;
        if (breaks.wrap_width <= 0 || character == U' ') continue;
        if (line_width <= breaks.wrap_width) continue;
        if (last_space != std::u32string::npos) {
            lines.push_back(line.substr(0, last_space));
            line.erase(0, last_space + 1);
        } else if (breaks.split_words && line.size() > 1) {
            line.pop_back();
            lines.push_back(std::exchange(line, {character}));
        } else {
            continue;
        }
        line_width = advance(font, line);  // What is left holds no space.
        last_space = std::u32string::npos;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace platform
