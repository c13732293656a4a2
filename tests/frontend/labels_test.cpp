/*
 * Checks that menu texts exist, have their glyphs, fit their space and sit at an even height in
 * every language. all_labels drives two of the tests: it lists ranges of text lines with the width
 * open to each. The tests switch language by writing to the preferences, which the text and font
 * lookups then follow, so the language has to be set before either is called.
 */
#include "core/text.h"
#include "frontend/menu.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/title/slot_card.h"
#include "frontend/title/title_options.h"
#include "hud/hud_play.h"
#include "menus.h"
#include "platform/utf8.h"

namespace {

/// Lines of the text table, and the width that their menu leaves them.
struct Labels {
    int first;
    // Inclusive, so a range with equal ends is a single line.
    int last;
    double room;
};

constexpr double indent = OptionsLayout::inputting_indent;
// A label may reach as far as the column of choices, less the indent, so that it still fits when
// indented.
constexpr double pause_label = pause_options_layout.choice - indent;
constexpr double title_label = title_options_layout.choice - indent;
constexpr double heading = screen_width - 48;  // Between the page arrows.
constexpr double choice_arrows = 24;
// What remains of the screen to the right of the choice column once the arrows have their share.
constexpr double palette_name =
    screen_width - pause_options_layout.origin.x - pause_options_layout.choice - choice_arrows;

// Lines that fall between the ranges, such as 540 or 551, are not checked.
constexpr Labels all_labels[] = {
    {495, 510, palette_name},
    {520, 528, heading},
    {529, 538, gear_name_width},
    {539, 539, heading},
    {541, 541, card_text_width},
    {542, 546, pause_label},
    {549, 549, 64},  // Left of the first card, after the confirm icon.
    {550, 550, pause_label},
    {552, 554, 120},  // On the planet.
    {555, 555, card_text_width},
    {556, 561, heading},
    {562, 563, 78},  // A gear window's tab.
    {564, 564, title_label},
    {575, 575, title_label},
    {580, 585, 124},  // In the key box, beside the arrow.
    {587, 587, 160},
};

struct MenuLabels : Menus {
    // An empty text would pass the width and glyph checks, so it is ruled out first. The text is
    // UTF-8 and is decoded, because glyphs are looked up by whole character and not by byte.
    void expect_fits(const std::string& text, FontId font, double room) {
        const platform::Fonts& fonts = game().host.fonts;
        EXPECT_FALSE(text.empty());
        EXPECT_LE(fonts.width(font, text), room) << text;
        for (const char32_t character : platform::decode_utf8(text)) {
            EXPECT_TRUE(fonts.has_glyph(font, character)) << text;
        }
    }
};

TEST_F(MenuLabels, HaveTheirGlyphsAndFitInEveryLanguage) {
    open_title();
    // Language values start at 1, so the count itself is the last one.
    for (int language = 1; language <= language_count; ++language) {
        game().prefs.language = Language{language};
        for (const auto& [first, last, room] : all_labels) {
            for (int line = first; line <= last; ++line) {
                // Adds the language and line to any failure inside expect_fits, which knows
                // neither.
                SCOPED_TRACE(testing::Message() << "language " << language << ", line " << line);
                expect_fits(loc_read_line(game(), line), language_font(game()), room);
            }
        }
    }
}

TEST_F(MenuLabels, EachLanguageIsNamedInItsOwnFont) {
    open_title();
    tap("vA");
    const std::vector<options_choice>& languages = the<TITLE_OPTIONS>().menu.rows[4].choices;
    // An ASSERT, because the list is indexed below.
    ASSERT_EQ(languages.size(), language_count);
    // Each name is measured in the font stored with it and not in that of the current language,
    // since they all stand in one list.
    for (const options_choice& language : languages) expect_fits(language.name, language.font, 100);
    // The enum starts at 1 and the list at 0.
    EXPECT_EQ(languages[static_cast<int>(Language::japanese) - 1].name, "日本語");
}

TEST_F(MenuLabels, StandLevelWithTheEnglishInEveryScript) {
    constexpr Vec2 at{8, 40};
    // A script's letters reach higher or lower than the Latin, but their weight is to lie level.
    constexpr double within = 0.6;
    open_title();
    // Draws every label at the same place and averages the middle of its ink, so that the shapes
    // of single words even out. The result is the offset from the y it was drawn at, positive when
    // the ink lies lower. The language stays switched afterwards.
    const auto middle_of_labels = [&](Language language) {
        game().prefs.language = language;
        double sum = 0;
        int labels = 0;
        for (const auto& [first, last, room] : all_labels) {
            for (int line = first; line <= last; ++line) {
                const std::string text = loc_read_line(game(), line);
                sum += ink_middle(picture_of(game(), [&] { draw_menu_text(game(), text, at); }));
                ++labels;
            }
        }
        return sum / labels - at.y;
    };
    const double english = middle_of_labels(Language::english);
    EXPECT_NEAR(english, 0, 1);
    for (const Language language : {Language::russian, Language::japanese, Language::korean,
                                    Language::chinese, Language::traditional_chinese}) {
        // The others are held to the English result and not to zero: if English lies at 0.4, they
        // may lie from -0.2 to 1.0.
        EXPECT_NEAR(middle_of_labels(language), english, within)
            << "language " << static_cast<int>(language);
    }
}

}  // namespace
