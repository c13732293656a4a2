#include "hud/button_prompts.h"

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
    const std::array bound{prefs.keybinding_jump_key, prefs.keybinding_rocket_key,
                           prefs.keybinding_shoot_key, prefs.keybinding_eject_key,
                           prefs.keybinding_dash_key};
    return bound[static_cast<std::size_t>(button)];
}

std::string pad_label(ControllerType type, controller_button button) {
    std::string_view letters = "ABXYR";
    if (type == ControllerType::swapped_letters) letters = "BAYXR";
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

/// A cap has room for one character, so "Numpad 5" shows its 5.
std::string_view fit_on_cap(std::string_view name) {
    const std::size_t space = name.rfind(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

}  // namespace

void choose_dialog_button(Game& game, controller_button button) {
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
    graphics.sprite(spr_rocketmeter_button, prompt.frame * 2 + (look.pressed ? 1 : 0), at);
    graphics.text(fit_on_cap(prompt.name), at + Vec2{1, look.label_drop - 7},
                  {.font = look.font, .color = look.ink, .horizontal = Align::center});
}
