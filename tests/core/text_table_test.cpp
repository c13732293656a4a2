// The shipped text, in every language.

#include <algorithm>
#include <map>

#include "core/quest.h"
#include "core/text.h"
#include "fonts.h"
#include "hud/services.h"
#include "platform/utf8.h"
#include "support/play.h"

namespace {

/// The story's lines; the tools' own follow them.
constexpr int story_lines = 592;
constexpr int first_tool_line = 601;

struct TextTable : Play {
    TextTable() { start_as_cat(); }

    /// Calls `check(line, text)` for each line up to `last` that has been written, in each
    /// language.
    void for_every_text(const std::function<void(int, const std::string&)>& check, int last) {
        for (int line = 1; line <= last; ++line) {
            if (english(line).empty()) continue;
            for (int language = 1; language <= language_count; ++language) {
                SCOPED_TRACE(testing::Message() << "line " << line << ", language " << language);
                game().prefs.language = Language{language};
                process_define_font_settings(game());
                check(line, loc_read_line(game(), line));
            }
        }
    }

    std::string english(int line) {
        return std::string(game().text.csv.cell(static_cast<std::size_t>(line - 1), 4));
    }
};

struct Ink {
    int left, top, right, bottom;
};

/// The box of a glyph's lit pixels, in its own shape's pixels.
Ink ink_of(const platform::Glyph& glyph) {
    Ink ink{glyph.shape.width(), glyph.shape.height(), -1, -1};
    for (int y = 0; y < glyph.shape.height(); ++y) {
        for (int x = 0; x < glyph.shape.width(); ++x) {
            if (glyph.shape.row(y)[x].alpha == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
        }
    }
    return ink;
}

TEST_F(TextTable, EveryLineIsTranslatedWithItsPlaceholderInGlyphsThatTheFontHas) {
    const int lines = static_cast<int>(game().text.csv.rows());
    ASSERT_GT(lines, first_tool_line);
    for_every_text(
        [&](int line, const std::string& text) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(std::ranges::count(text, '['), std::ranges::count(english(line), '['));
            // A language's own name is drawn in that language's font, whichever is in use.
            if (line >= 565 && line <= 574) return;
            for (const char32_t character : platform::decode_utf8(text)) {
                EXPECT_TRUE(game().host.fonts.has_glyph(language_font(game()), character))
                    << platform::encode_utf8({&character, 1});
            }
            // The tools fill their placeholders with numbers.
            EXPECT_EQ(text.find("{}") != std::string::npos,
                      english(line).find("{}") != std::string::npos);
        },
        lines);
}

TEST_F(TextTable, EveryLineFitsTheDialogueBox) {
    for_every_text(
        [&](int line, const std::string& /*text*/) {
            hud_text_set(game(), line, {});
            EXPECT_LE(std::ranges::count(the<obj_hud>().dialog, U'#'), 3);
        },
        story_lines);
}

// A language without spaces reads everything after a button as one word, which must not leave the
// button alone on its row.
TEST_F(TextTable, NoButtonStandsAloneOnItsRow) {
    for_every_text(
        [&](int line, const std::string& text) {
            if (text.find('[') == std::string::npos) return;
            // The lines whose quests show a button of their own choosing.
            static const std::map<int, controller_button> prompted{
                {39, controller_button::Y},  {457, controller_button::B},
                {462, controller_button::A}, {470, controller_button::R},
                {482, controller_button::X},
            };
            the<obj_controller>().show_in_brackets({});
            if (prompted.contains(line)) choose_dialog_button(game(), prompted.at(line));
            hud_text_set(game(), line, {});
            const std::u32string& dialog = the<obj_hud>().dialog;
            for (std::size_t start = 0; start <= dialog.size();) {
                const std::size_t end = std::min(dialog.find(U'#', start), dialog.size());
                std::u32string row = dialog.substr(start, end - start);
                std::erase(row, U' ');
                EXPECT_NE(row, U"[") << platform::encode_utf8(dialog);
                start = end + 1;
            }
        },
        story_lines);
}

TEST_F(TextTable, NumbersLookAlikeAndEachChineseSetsItsOwnStops) {
    const platform::Fonts& fonts = game().host.fonts;
    for (const FontId font : {fnt_japanese, fnt_korean, fnt_chinese, fnt_chinese_traditional}) {
        for (const char32_t figure : {U'7', U':'}) {
            const platform::Glyph& own = fonts.glyph(font, figure);
            const platform::Glyph& latin = fonts.glyph(fnt_latin, figure);
            EXPECT_EQ(own.shape, latin.shape);
            EXPECT_EQ(own.advance, latin.advance);
        }
    }

    for (const char32_t stop : {U'。', U'，', U'、'}) {
        const platform::Glyph& simplified = fonts.glyph(fnt_chinese, stop);
        const platform::Glyph& traditional = fonts.glyph(fnt_chinese_traditional, stop);
        EXPECT_EQ(simplified.shape, traditional.shape);
        EXPECT_LT(simplified.offset.x, traditional.offset.x);
        EXPECT_GT(simplified.offset.y, traditional.offset.y);
    }
    EXPECT_EQ(fonts.glyph(fnt_chinese, U'谷').offset,
              fonts.glyph(fnt_chinese_traditional, U'谷').offset);

    // A question or an exclamation stands in the middle of its cell, not against the next letter.
    for (const FontId font : {fnt_chinese, fnt_chinese_traditional}) {
        for (const char32_t mark : {U'？', U'！', U'：'}) {
            const platform::Glyph& glyph = fonts.glyph(font, mark);
            const Ink ink = ink_of(glyph);
            const double before = glyph.offset.x + ink.left;
            const double after = glyph.advance - (glyph.offset.x + ink.right + 1);
            EXPECT_NEAR(before, after, 1) << platform::encode_utf8({&mark, 1});
        }
    }
}

// Korean writes the narrow ? and !, which the font draws at the height of a Latin x.
TEST_F(TextTable, QuestionAndExclamationMarksStandAsTallAsTheKoreanAndJapaneseLetters) {
    const platform::Fonts& fonts = game().host.fonts;
    const std::pair<FontId, char32_t> letters[] = {{fnt_korean, U'가'}, {fnt_japanese, U'あ'}};
    for (const auto& [font, letter] : letters) {
        const Ink beside = ink_of(fonts.glyph(font, letter));
        for (const auto& [mark, wide] : {std::pair{U'?', U'？'}, std::pair{U'!', U'！'}}) {
            SCOPED_TRACE(platform::encode_utf8({&mark, 1}));
            const platform::Glyph& glyph = fonts.glyph(font, mark);
            const Ink ink = ink_of(glyph);
            EXPECT_EQ(glyph.shape, fonts.glyph(font, wide).shape);
            EXPECT_GE(ink.bottom - ink.top, (beside.bottom - beside.top) * 4 / 5);
            // Closed up: one pixel of space on either side.
            EXPECT_EQ(glyph.offset.x + ink.left, 1);
            EXPECT_EQ(glyph.advance, ink.right - ink.left + 3);
        }
    }
}

}  // namespace
