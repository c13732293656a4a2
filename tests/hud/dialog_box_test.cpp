/*
 * Checks a spoken line from its text to its pixels. Saying a line fills bracket groups, wraps the
 * text and sets the box's height; the frames that follow slide the box in and type the characters.
 * Tests read those results from the HUD object, or draw the stored text on an empty canvas and
 * compare pictures. Key prompts depend on preferences and controller type held by the game, so
 * tests set these before they say or draw a line.
 */
#include "hud/dialog_box.h"

#include <algorithm>
#include <vector>

#include "core/quest.h"
#include "core/screen_effects.h"
#include "hud/hud_play.h"
#include "hud/services.h"
#include "hud/text_drawing.h"
#include "hud/voices.h"
#include "hud/wrapping.h"
#include "platform/utf8.h"
#include "sprites/portraits.h"

namespace {

// Both ends are inclusive: a mark one column wide has first equal to last.
struct Span {
    int first, last;
};

/// The marks that stand apart along a picture: runs of columns with something lit.
std::vector<Span> marks_along(const Image& image) {
    std::vector<Span> marks;
    bool in_mark = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool lit = lit_pixels(image, {x, 0, 1, image.height()}) > 0;
        if (lit && !in_mark) marks.push_back({x, x});
        // Moved along on each lit column, so a mark that touches the right edge is complete
        // without a closing step.
        if (lit) marks.back().last = x;
        in_mark = lit;
    }
    return marks;
}

class DialogBox : public Play {
protected:
    void SetUp() override { start_as_cat(); }

    obj_hud& box() { return the<obj_hud>(); }
    const dialog_text_style& box_style() { return box(); }
    std::string line() { return platform::encode_utf8(box().dialog); }
    void say(std::string_view text) { hud_text_set(game(), text, {portrait_mouse}); }
    int layer_pixels() { return lit_pixels(game().run.hudsurf, game().run.hudsurf.bounds()); }

    // A bracket prompt shows only if the box's own style is passed; the default style draws bare
    // text.
    Image drawn(std::u32string_view text, dialog_text_style style = {}) {
        return picture_of(game(), [&] { scr_draw_dialog_pos(game(), style, text, {20, 20}); });
    }
};

TEST_F(DialogBox, TypesEveryThirdFrameInTheSpeakersVoice) {
    say("Où est-il ?");
    // Characters come on frames 5, 8 and 11, so after 4 frames there is none and after 13 there
    // are three. The voice keeps its first sound up to there and changes on frame 14, when the
    // fourth is due.
    wait(4);
    EXPECT_EQ(box().dialogtemp, U"");
    wait(1);
    EXPECT_EQ(box().dialogtemp, U"O");
    EXPECT_TRUE(std::ranges::any_of(voice_sounds(VoiceSet::mouse),
                                    [&](SoundId blip) { return game().audio.playing(blip); }));

    const Voice first_blip = box().dialogsound;
    wait(8);
    EXPECT_EQ(box().dialogtemp, U"Où ");
    EXPECT_EQ(box().dialogsound, first_blip);
    wait(1);
    EXPECT_NE(box().dialogsound, first_blip);

    say("Again");
    EXPECT_EQ(box().dialogtemp, U"");
}

TEST_F(DialogBox, SlidesInOnceAndLeavesTheLayerClear) {
    say("Hello");
    wait(1);
    EXPECT_NEAR(box().dialogposition, 3.65, 0.01);
    wait(120);
    EXPECT_GT(layer_pixels(), 0);

    hud_text_reset(game());
    wait(1);
    EXPECT_EQ(layer_pixels(), 0);
    // Dialog mode alone, with no line said since the reset, must draw nothing either.
    qu_set_dialogmode(game());
    wait(1);
    EXPECT_EQ(layer_pixels(), 0);

    say("Hello");
    wait(1);
    // One frame into the second line the box is already at 31.12, not at the 3.65 of the first: it
    // does not slide in from the start again.
    EXPECT_NEAR(box().dialogposition, 31.12, 0.01);
}

TEST_F(DialogBox, WrapsAtSpacesAndInsideLongWords) {
    struct Case {
        std::u32string_view text, wrapped;
        int rows;
    };
    // Six pixels a letter: five fit.
    for (const auto& [text, wrapped, rows] : {
             // "ab cde" is six letters, so the break replaces the space before "cde". A word too
             // long for a row is cut after the letter that passes the width, hence rows of six. A
             // break already in the text does not start the count afresh, so "b cd" is broken
             // although its four letters would fit, and the row count leaves that first break out:
             // 2, not 3. Empty text counts as one row.
             Case{U"", U"", 1},
             Case{U"ab cd", U"ab cd", 1},
             Case{U"ab cde f", U"ab#cde f", 2},
             Case{U"abcdefghijklmn", U"abcdef#ghijkl#mn", 3},
             Case{U"a#b cd", U"a#b#cd", 2},
         }) {
        const WrappedText result = wrap_text(game(), text, 30);
        EXPECT_EQ(platform::encode_utf8(result.text), platform::encode_utf8(wrapped));
        EXPECT_EQ(result.rows, rows);
    }
}

TEST_F(DialogBox, StartsNoEastAsianRowWithAClosingMark) {
    struct Case {
        std::u32string_view text, wrapped;
    };
    game().prefs.language = Language::japanese;
    // Four characters pass the width.
    const int width = game().host.fonts.advance(fnt_japanese, U"ああああ") - 1;
    for (const auto& [text, wrapped] : {
             // A row is cut after the fourth character unless a closing mark would then come
             // first; the cut moves back until an ordinary character leads, as in あああ#あ。いう. With
             // ！」 it moves back two. If moving back would empty the row, as with a run of 。, the
             // cut stays at four. A space is still the preferred place.
             Case{U"ああああいう", U"ああああ#いう"},
             Case{U"ああああ。いう", U"あああ#あ。いう"},
             Case{U"あああ！」いう", U"ああ#あ！」い#う"},
             Case{U"あ。。。。。。", U"あ。。。#。。。"},
             Case{U"あい ああ。", U"あい#ああ。"},
         }) {
        EXPECT_EQ(platform::encode_utf8(wrap_text(game(), text, width).text),
                  platform::encode_utf8(wrapped));
    }
}

TEST_F(DialogBox, GrowsForAFourthRow) {
    const std::string row = std::string(30, 'm') + " ";
    // "end" still fits beside the third run of letters, while "overflow" does not and opens a
    // fourth row, 12 pixels more. Breaks written in the text add no height, so the last line
    // brings the box back to 42.
    say(row + row + row + "end");
    EXPECT_EQ(box().dialog_box_height, 42);
    say(row + row + row + "overflow");
    EXPECT_EQ(box().dialog_box_height, 54);
    say("a#b#c#d");
    EXPECT_EQ(box().dialog_box_height, 42);
}

TEST_F(DialogBox, FillsTheFirstBracketGroup) {
    the<obj_controller>().show_in_brackets("Moss");
    say("It is [name], not [this].");
    EXPECT_EQ(line(), "It is Moss, not [this].");
    EXPECT_EQ(box().button_icon_offset, 0);

    // With a button chosen, the group shrinks to a lone bracket with a space on either side, which
    // marks where the prompt is drawn.
    choose_dialog_button(game(), controller_button::A);
    say("Press[jump]now");
    EXPECT_EQ(line(), "Press [ now");
    EXPECT_EQ(box().button_icon_offset, 2);

    game().prefs.language = Language::japanese;
    say("[jump]");
    EXPECT_EQ(box().button_icon_offset, 0);
}

TEST_F(DialogBox, ALineThatNamesAMoveShowsItsBoundKey) {
    struct Case {
        std::string_view text, shown;
        std::vector<TaughtAction> taught;
    };
    using enum TaughtAction;
    for (const auto& [text, shown, taught] : {
             // Names match whatever their case and inner spaces. The marker brings its own two
             // spaces and keeps those in the text, so "[ Shoot ] or" gets two before "or". A first
             // group that names no move takes the controller's text, which is empty here and
             // leaves nothing behind.
             Case{"Hold[jump]to climb.", "Hold [ to climb.", {jump}},
             Case{"[ Shoot ] or[DASH]", " [  or [ ", {shoot, dash}},
             Case{"[name] then[leave]", " then [ ", {leave}},
             Case{"Press [start] now", "Press  now", {}},
         }) {
        say(text);
        EXPECT_EQ(line(), shown) << text;
        EXPECT_EQ(box().taught_buttons, taught) << text;
    }

    // The same words under a text that the quest chose stay that text.
    the<obj_controller>().show_in_brackets("7");
    say("[jump]");
    EXPECT_EQ(line(), "7");
    EXPECT_TRUE(box().taught_buttons.empty());
}

TEST_F(DialogBox, ATaughtKeyFollowsRebindingAndTheController) {
    say("Climb with[jump].");
    const Image with_z = drawn(box().dialog, box_style());
    // The line is not said again: the key is looked up at drawing time, so the same stored text
    // gives a new picture after rebinding and the old one once Z is back.
    game().prefs.keybinding_jump_key = 'Q';
    const Image with_q = drawn(box().dialog, box_style());
    EXPECT_NE(with_q, with_z);
    game().prefs.keybinding_jump_key = 'Z';
    EXPECT_EQ(drawn(box().dialog, box_style()), with_z);
    game().run.controller_type = ControllerType::gamepad;
    EXPECT_NE(drawn(box().dialog, box_style()), with_z);

    struct Case {
        ControllerType type;
        TaughtAction action;
        std::string_view label;
    };
    game().prefs.keybinding_shoot_key = 'K';
    for (const auto& [type, action, label] : {
             Case{ControllerType::keyboard, TaughtAction::shoot, "K"},
             Case{ControllerType::keyboard, TaughtAction::pause, "Enter"},
             Case{ControllerType::gamepad, TaughtAction::leave, "Y"},
             Case{ControllerType::swapped_letters, TaughtAction::jump, "B"},
             Case{ControllerType::gamepad, TaughtAction::pause, "Start"},
         }) {
        game().run.controller_type = type;
        EXPECT_EQ(dialog_prompt_for(game(), action).name, label);
    }
}

TEST_F(DialogBox, AKeyCapKeepsAClearGapFromTheWords) {
    constexpr int least_gap = 4;  // About a space.
    game().prefs.keybinding_eject_key = keys::shift;
    game().prefs.keybinding_dash_key = keys::space;
    for (const std::string_view text : {"I[leave]I", "I[dash]I", "I[jump]I"}) {
        say(text);
        const std::vector<Span> marks = marks_along(drawn(box().dialog, box_style()));
        // The letter, the cap and the letter again; the indexing below relies on there being
        // three.
        ASSERT_EQ(marks.size(), 3U) << text;
        // The difference is one more than the clear columns between: a mark ending at 10 and one
        // starting at 15 give 5, with four columns free.
        EXPECT_GT(marks[1].first - marks[0].last, least_gap) << text;
        EXPECT_GT(marks[2].first - marks[1].last, least_gap) << text;
    }
}

TEST_F(DialogBox, AnUnclosedBracketIsPlainText) {
    choose_dialog_button(game(), controller_button::A);
    const Image plain = picture_of(game(), [&] { scr_draw_text_pos(game(), "a [ b", {20, 20}); });
    // Both lines are stored as "a [ b"; only the style that goes with the text tells a plain
    // bracket from a prompt.
    say("a [ b");
    EXPECT_EQ(drawn(box().dialog, box_style()), plain);
    say("a[jump]b");
    EXPECT_NE(drawn(box().dialog, box_style()), plain);
}

TEST_F(DialogBox, CharactersMoveOnlyForAStyleOrAShake) {
    const std::u32string_view text = U"Something is down there";
    const Image still = drawn(text);
    EXPECT_EQ(drawn(text), still);
    EXPECT_NE(drawn(text, {DialogStyle::wavy}), still);
    EXPECT_NE(drawn(text, {DialogStyle::nervous}), still);
    // Comes last because the shake belongs to the game and would disturb the still pictures too.
    shake_screen(game(), 20);
    EXPECT_NE(drawn(text), still);
}

TEST_F(DialogBox, PromptsFollowTheControllerAndTheBoundKeys) {
    using enum controller_button;
    using enum ControllerType;
    struct Case {
        ControllerType type;
        controller_button button;
        int icon, cap;
        std::string_view label;
    };
    game().prefs.keybinding_rocket_key = keys::control;
    for (const auto& [type, button, icon, cap, label] : {
             Case{gamepad, X, 0, 0, "X"},
             Case{gamepad, R, 1, 3, "R"},
             Case{swapped_letters, A, 0, 0, "B"},
             Case{symbols, Y, 8, 0, " "},
             Case{symbols, R, 9, 0, "R"},
             Case{keyboard, A, 2, 0, "Z"},
             Case{keyboard, B, 5, 5, " "},
             Case{keyboard, Y, 4, 2, " "},
             Case{keyboard, R, 3, 1, " "},
         }) {
        game().run.controller_type = type;
        choose_dialog_button(game(), button);
        // Runs after the type and the button are set, so that the names read below belong to this
        // case. Dialog and prompt share the label but number their pictures apart: R on a gamepad
        // is icon 1 and cap 3.
        process_define_button_names(game());
        EXPECT_EQ(the<obj_controller>().dialog_controller_frame, icon);
        EXPECT_EQ(the<obj_controller>().dialog_variable, label);
        EXPECT_EQ(game().run.prompt(button).frame, cap);
        EXPECT_EQ(game().run.prompt(button).name, label);
    }
}

}  // namespace
