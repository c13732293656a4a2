#pragma once

#include <optional>
#include <string_view>

#include "core/game.h"
#include "fonts.h"

/// A move that a line of talk can teach by naming it in brackets, as in "[jump]".
enum class TaughtAction { jump, shoot, rocket, dash, leave, pause };

/// The move that the words of a bracket group name, in any case and spacing.
std::optional<TaughtAction> action_named(std::u32string_view words);

/// The dialogue's cap and label for a move, by the controller in use and the bound keys.
ButtonPrompt dialog_prompt_for(const Game& game, TaughtAction action);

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
