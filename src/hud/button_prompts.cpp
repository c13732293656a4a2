/*
 * Turns a button or a taught move into a cap frame and a label for the controller in use, and
 * draws the pair. The dialogue and the HUD draw from different sheets, so each has its own lookup
 * over the same key bindings and pad letters. HUD prompts are worked out in one pass and kept in
 * `game.run`, so a change of controller or key shows only after process_define_button_names runs
 * again. Dialogue prompts are worked out on each call.
 */
#include "hud/button_prompts.h"

#include <algorithm>
#include <array>

#include "core/quest.h"
#include "frontend/services.h"
#include "hud/services.h"
#include "sprites/hud/buttons.h"

namespace {

// Frames of the dialogue's sheet.
constexpr int face_icon = 0;
constexpr int shoulder_icon = 1;
constexpr int first_key_icon = 2;
constexpr int first_symbol_icon = 5;

// Pairs of frames of the HUD's.
constexpr int plain_cap = 0;
constexpr int shoulder_cap = 3;

constexpr std::array all_buttons{controller_button::A, controller_button::B, controller_button::X,
                                 controller_button::Y, controller_button::R};

Key bound_key(const Preferences& prefs, controller_button button) {
    // The button's value is the index, so this order must match the enumerators: A jump, B rocket,
    // X shoot, Y eject, R dash. button_for and the letters in pad_label rely on the same order.
    const std::array bound{prefs.keybinding_jump_key, prefs.keybinding_rocket_key,
                           prefs.keybinding_shoot_key, prefs.keybinding_eject_key,
                           prefs.keybinding_dash_key};
    return bound[static_cast<std::size_t>(button)];
}

std::string pad_label(ControllerType type, controller_button button) {
    std::string_view letters = "ABXYR";
    if (type == ControllerType::swapped_letters) letters = "BAYXR";
    // The four face buttons get a space, as their frame alone tells them apart. R keeps its
    // letter.
    if (type == ControllerType::symbols) letters = "    R";
    return {letters[static_cast<std::size_t>(button)]};
}

ButtonPrompt dialog_prompt(const Game& game, controller_button button) {
    const ControllerType type = game.run.controller_type;
    if (type == ControllerType::keyboard) {
        const Key key = bound_key(game.prefs, button);
        return {first_key_icon + keybinding_find_key_icon(key), keybinding_find_key_name(key)};
    }
    if (type == ControllerType::symbols) {
        // Each of the five buttons has a frame of its own here, from 5 for A to 9 for R, so R does
        // not take the shoulder icon.
        return {first_symbol_icon + static_cast<int>(button), pad_label(type, button)};
    }
    return {button == controller_button::R ? shoulder_icon : face_icon, pad_label(type, button)};
}

ButtonPrompt hud_prompt(const Game& game, controller_button button) {
    const ControllerType type = game.run.controller_type;
    if (type == ControllerType::keyboard) {
        const Key key = bound_key(game.prefs, button);
        return {keybinding_find_key_icon_hud(key), keybinding_find_key_name_hud(key)};
    }
    const bool shoulder = button == controller_button::R && type != ControllerType::symbols;
    return {shoulder ? shoulder_cap : plain_cap, pad_label(type, button)};
}

struct ActionName {
    std::u32string_view name;
    TaughtAction action;
};

constexpr auto action_names = std::to_array<ActionName>({
    {U"jump", TaughtAction::jump},
    {U"shoot", TaughtAction::shoot},
    {U"rocket", TaughtAction::rocket},
    {U"dash", TaughtAction::dash},
    {U"leave", TaughtAction::leave},
    {U"pause", TaughtAction::pause},
});

controller_button button_for(TaughtAction action) {
    switch (action) {
        case TaughtAction::jump: return controller_button::A;
        case TaughtAction::shoot: return controller_button::X;
        case TaughtAction::rocket: return controller_button::B;
        case TaughtAction::dash: return controller_button::R;
        // Leaving is on Y. The pause would land here too, so dialog_prompt_for handles it first.
        default: return controller_button::Y;
    }
}

/// The pause has no button of its own among the five: Enter, or the pad's Start.
ButtonPrompt pause_prompt(const Game& game) {
    if (game.run.controller_type == ControllerType::keyboard) {
        return {first_key_icon + keybinding_find_key_icon(keys::enter),
                keybinding_find_key_name(keys::enter)};
    }
    return {first_key_icon, "Start"};
}

std::u32string_view trimmed(std::u32string_view words) {
    const auto first = words.find_first_not_of(U' ');
    // Words of nothing but spaces end here, since substr would throw when given npos as its start.
    if (first == std::u32string_view::npos) return {};
    return words.substr(first, words.find_last_not_of(U' ') - first + 1);
}

char32_t lower(char32_t letter) {
    return letter >= U'A' && letter <= U'Z' ? letter - U'A' + U'a' : letter;
}

/// A cap has room for one character, so "Numpad 5" shows its 5.
std::string_view fit_on_cap(std::string_view name) {
    // The single space that labels a symbol button is cut to nothing, so no text appears over its
    // cap.
    const std::size_t space = name.rfind(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

}  // namespace

std::optional<TaughtAction> action_named(std::u32string_view words) {
    const std::u32string_view name = trimmed(words);
    for (const auto& [known, action] : action_names) {
        // Only the given words are lowered, so the names in the table must be in lower case. "
        // Jump " matches "jump".
        if (std::ranges::equal(name, known, {}, lower)) return action;
    }
    return std::nullopt;
}

ButtonPrompt dialog_prompt_for(const Game& game, TaughtAction action) {
    if (action == TaughtAction::pause) return pause_prompt(game);
    return dialog_prompt(game, button_for(action));
}

void choose_dialog_button(Game& game, controller_button button) {
    // Call this before the line is set: fill_placeholder looks at the sprite chosen here when the
    // line opens. The frame and name are those of the controller and keys at the time of this
    // call.
    auto* quest = game.first<obj_controller>();
    if (!quest) return;
    const ButtonPrompt prompt = dialog_prompt(game, button);
    quest->dialog_controller_sprite = spr_button_icons;
    quest->dialog_controller_frame = prompt.frame;
    quest->dialog_variable = prompt.name;
}

void process_define_button_names(Game& game) {
    for (const controller_button button : all_buttons) {
        game.run.prompt(button) = hud_prompt(game, button);
    }
}

PromptLook prompt_look(bool held) {
    return {.pressed = held, .ink = held ? colors::white : colors::black};
}

void draw_button_prompt(Graphics& graphics, const ButtonPrompt& prompt, Vec2 at,
                        const PromptLook& look) {
    // Each cap has two neighbouring frames, up and then held. The shoulder cap, 3, is drawn from
    // frame 6, or from 7 while held.
    graphics.sprite(spr_rocketmeter_button, prompt.frame * 2 + (look.pressed ? 1 : 0), at);
    graphics.text(fit_on_cap(prompt.name), at + Vec2{1, look.label_drop - 7},
                  {.font = look.font, .color = look.ink, .horizontal = Align::center});
}
