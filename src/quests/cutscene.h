#pragma once

// Picture cutscenes: a table of pictures, sounds and captions, played from top to bottom.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "hud/dialog_box.h"
#include "hud/voices.h"

/// Types a caption under the picture.
struct obj_cutscene_dialog : GameObject, TypedLine {
    std::optional<VoiceSet> voice;
    double dpos = 150;

    void create() override;
    void draw() override;
};

void process_cutscene_set_text(Game& game, const std::u32string& text, DialogStyle style);

struct cutscene_step {
    enum class Cue {
        nothing,
        voice_off,
        stop_previous,  ///< Stops the sound of the step before.
        keyboard,       ///< Silences the voice and sets `keyboard_on`.
    };
    struct Looped {
        SoundId sound;
    };
    static constexpr int stop_at_end = -1;

    SpriteId picture;
    double speed = 1;
    int loop = 0;  ///< The frame from which the animation goes on after its end.
    int hold = 0;  ///< In frames.
    std::variant<Cue, SoundId, Looped, VoiceSet> sound = Cue::voice_off;
    std::optional<std::u32string> caption;  ///< Nothing leaves the old one; an empty one clears it.
};

/// Holds a step for as long as its caption takes to type and to read.
void process_cutscene_text_to_timer(cutscene_step& step);

/// Shows a table's pictures as its own sprite. Each cutscene counts the time down in its own way.
struct CutscenePlayer : GameObject {
    std::vector<cutscene_step> steps;
    int current_step = 0;
    int timer_frames = 0;  ///< Left in the current step.
    Ref<obj_cutscene_dialog> dialog_controller;
    bool keyboard_on = false;

    void animation_end() override;

    /// Shows the first step's picture. That step's sound and caption are not used.
    void begin(std::vector<cutscene_step> table);
    /// False after the last step. A picture that is repeated plays on where it is.
    bool next_step();
};
