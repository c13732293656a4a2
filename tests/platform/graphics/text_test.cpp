/*
 * Draws and measures text in a tiny bitmap font written for each test, and checks the UTF-8
 * conversions. Expected pictures are sketches, so glyph positions can be read off as columns and
 * rows. Widths follow from the font's DWIDTH values: space 1, "#" 2, "L" 3 and "Г" 2.
 */
#include <fstream>

#include "platform/data_error.h"
#include "platform/graphics/sketch.h"
#include "platform/host/temporary_folder.h"
#include "platform/utf8.h"

namespace platform {
namespace {

/// A space; "#", a dot; "L"; and a Cyrillic "Г" that hangs below the baseline.
constexpr std::string_view tiny_font = R"(STARTFONT 2.1
FONT tiny
SIZE 3 75 75
FONTBOUNDINGBOX 2 3 0 -1
STARTPROPERTIES 4
FONT_ASCENT 2
FONT_DESCENT 1
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 4
STARTCHAR space|ENCODING 32|DWIDTH 1 0|BBX 1 1 0 0|BITMAP|00|ENDCHAR
STARTCHAR hash|ENCODING 35|DWIDTH 2 0|BBX 1 1 1 0|BITMAP|80|ENDCHAR
STARTCHAR L|ENCODING 76|DWIDTH 3 0|BBX 2 2 0 0|BITMAP|80|C0|ENDCHAR
STARTCHAR ghe|ENCODING 1043|DWIDTH 2 0|BBX 2 2 0 -1|BITMAP|C0|80|ENDCHAR
ENDFONT
)";

// Members are built in order of declaration: data must come before fonts, whose initializer writes
// into that folder, and sprites and fonts before graphics, which is made from them.
struct Text : testing::Test {
    std::string write_fonts() {
        std::string lines(tiny_font);
        // The font text uses "|" for a line break to keep a glyph on one line, while BDF wants
        // each entry on its own.
        std::ranges::replace(lines, '|', '\n');
        std::ofstream(data / "tiny.bdf") << lines;
        std::ofstream(data / "fonts.json") << R"({
            "tiny": {"file": "tiny.bdf", "line_height": 3, "baseline": 2, "middle": 1},
            "lost": {"file": "lost.bdf", "line_height": 3, "baseline": 2, "middle": 1}})";
        return data.path();
    }

    TemporaryFolder data;
    Sprites sprites;
    Fonts fonts{write_fonts()};
    Graphics graphics{sprites, fonts};
    const FontId tiny{"tiny"};
};

TEST_F(Text, IsLaidOutLineByLine) {
    // With Align::end the lines end at x separately. For "L#LL" at 6 the first starts at 6 - 3 = 3
    // and the second at 6 - 6 = 0.
    const struct {
        std::string text;
        Vec2 at;
        TextStyle style;
        std::string picture;
    } cases[] = {
        {"LГ", {0, 0}, {.color = colors::red}, "r..../rr.rr/...r."},
        {"L#L", {0, 0}, {}, "w./ww/../w./ww"},
        {"L#", {0, 0}, {.hash_breaks_line = false}, "w..../ww..w"},
        {"L#LL", {6, 0}, {.horizontal = Align::end}, "...w./...ww/...../w..w./ww.ww"},
        {"LL", {3, 3}, {.horizontal = Align::center, .vertical = Align::end}, "w..w./ww.ww"},
        {"L L L", {0, 0}, {.wrap_width = 7, .line_height = 2}, "w...w./ww..ww/w...../ww...."},
        {"L", {0, 2}, {.vertical = Align::center}, ".../w../ww."},
        {"L#L", {0, 3}, {.vertical = Align::center}, ".../w../ww./.../w../ww."},
    };
    graphics.font = tiny;
    for (const auto& one : cases) {
        const auto draw = [&] { graphics.text(one.text, one.at, one.style); };
        EXPECT_EQ(drawn(graphics, sketched(one.picture).size(), draw), one.picture) << one.text;
    }
}

TEST_F(Text, IsMeasured) {
    // Both "#" and the newline break the line. The middle line is the widest: 3 + 1 + 2 = 6.
    EXPECT_EQ(fonts.width(tiny, "L#L Г\nL"), 6);
    // The empty line between two breaks counts: three lines of 3.
    EXPECT_EQ(fonts.height(tiny, "L##L"), 9);
    // A break at the very end opens no further line.
    EXPECT_EQ(fonts.height(tiny, "#"), 3);
    // Here "#" is a plain glyph with its own advance, not a break.
    EXPECT_EQ(fonts.advance(tiny, U"#"), 2);
    EXPECT_TRUE(fonts.has_glyph(tiny, U'Г'));
    EXPECT_FALSE(fonts.has_glyph(tiny, U'G'));
    // "LL" takes 6 of the 7 and a third letter would need 9, so the word is cut. The rest, "L L",
    // is 3 + 1 + 3 = 7 and just fits.
    EXPECT_EQ(fonts.lines(tiny, "LLL L", {.wrap_width = 7, .split_words = true}),
              (std::vector<std::u32string>{U"LL", U"L L"}));
    EXPECT_EQ(fonts.best_for("LG"), tiny);
    // The index names a file that is not there, which comes to light when the font is used, not
    // when Fonts is made.
    EXPECT_THROW(fonts.width(FontId("lost"), "L"), DataError);
}

// Measuring the line anew at each letter froze the game on a long word: 100,000 letters never
// ended.
TEST_F(Text, AWordOfAnyLengthIsCutInTime) {
    constexpr std::size_t letters = 200'000;
    const std::string word(letters, 'L');
    // Without split_words a word too wide for the line stays whole.
    const auto whole = fonts.lines(tiny, word, {.wrap_width = 7});
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole[0].size(), letters);
    EXPECT_EQ(fonts.lines(tiny, word, {.wrap_width = 7, .split_words = true}).size(), letters / 2);
}

TEST(Utf8, WhatIsNotACharacterIsReplaced) {
    EXPECT_EQ(decode_utf8("aé猫😺"), U"aé猫😺");
    EXPECT_EQ(encode_utf8(U"aé猫😺"), "aé猫😺");
    // 0xFF never occurs in UTF-8 and 0xC3 lacks its second byte; each becomes one replacement
    // character.
    EXPECT_EQ(decode_utf8("\xFFz\xC3"), U"\uFFFDz\uFFFD");
    // A surrogate, and the first value past the last code point, 0x10FFFF.
    EXPECT_EQ(encode_utf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace platform
