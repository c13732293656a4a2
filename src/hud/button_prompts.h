#pragma once

#include "core/game.h"
#include "fonts.h"

/// How a prompt's cap and label are drawn.
struct PromptLook {
    bool pressed = false;
    Color ink = colors::black;
    FontId font = fnt_nesultra;
    double label_drop = 0;
};

/// Down and lettered in white while the button is held.
PromptLook prompt_look(bool held);

/// A key cap or pad button with its label, centred on a point.
void draw_button_prompt(Graphics& graphics, const ButtonPrompt& prompt, Vec2 at,
                        const PromptLook& look = {});
