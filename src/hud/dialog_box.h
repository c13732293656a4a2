#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/actor.h"
#include "hud/button_prompts.h"

enum class DialogStyle { normal, wavy, nervous };

/// How the dialogue drawer moves the characters of a line.
struct dialog_text_style {
    DialogStyle dialog_style = DialogStyle::normal;
    double dialog_style_wavy_angle = 0;  ///< Radians; each drawing moves it on.
    double dialog_style_wavy_speed = 0.05;
    double dialog_style_wavy_spread = 0.5;
    double dialog_style_wavy_mag = 1;
    int button_icon_offset = 0;   ///< Added to each line break while a button stands in the line.
    bool plain_brackets = false;  ///< A "[" is only a character.
    /// The moves whose buttons stand at the line's "[" marks, in order, when the line named them
    /// while the quest chose nothing.
    std::vector<TaughtAction> taught_buttons;
};

/// A line that types itself out, a character every third frame.
struct TypedLine : dialog_text_style {
    static constexpr int characters_between_blips = 2;

    std::u32string dialog;      ///< Already wrapped.
    std::u32string dialogtemp;  ///< What has been typed of it.
    int dialogfeedtimer = 0;    ///< Frames until the next character.
    int dialogchatcounter = 0;  ///< Characters until the next blip. It runs on from line to line.
    Voice dialogsound;

    bool typing() const { return dialogtemp != dialog; }
    void start_typing(std::u32string text, DialogStyle style);
    /// Once a drawn frame. True when that added a character.
    bool type_on();
};

/// The dialogue box: one line at a time, typed out beside the speaker's portrait.
struct obj_hud : GameObject, TypedLine, Manager {
    static constexpr int usual_height = 42;  ///< Holds three rows.
    static constexpr int tall_height = 54;

    bool dialog_mode = false;  ///< A scene holds the box, shown or not.
    bool dialog_off = true;
    bool linesvisible = true;
    int hudhide = 0;  ///< Only the older dialogue layout sets it.
    SpriteId dialog_portrait;
    int dialog_portrait_index = 0;
    int dialog_box_height = usual_height;
    double dialogposition = 0;  ///< Never reset, so only the first line slides in.

    void create() override;
    void draw() override;
};

/// A speaker with an expression.
struct Portrait {
    SpriteId sprite;
    int frame = 0;
};

// Without a box these do nothing. Line 0 is the empty line.

void hud_text_set(Game& game, int line, Portrait speaker);
void hud_text_set_ext(Game& game, int line, Portrait speaker, DialogStyle style);
/// A fixed text instead of a line of the table.
void hud_text_set(Game& game, std::string_view text, Portrait speaker);
void hud_text_set_ext(Game& game, std::string_view text, Portrait speaker, DialogStyle style);
/// Shows a line whole, at once and unwrapped.
void hud_text_force(Game& game, int line, Portrait speaker);
void hud_portrait_set(Game& game, Portrait speaker);
void hud_text_reset(Game& game);

/// The box and the picture in its corner, which the item banner shares. The box starts 14 pixels
/// left of `position`.
void draw_dialog_panel(Graphics& graphics, double position, int height, Portrait picture);
