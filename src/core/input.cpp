/*
 * Turns the keyboard, the gamepad and the player's key bindings into one set of flags, built
 * afresh from the engine's input at each call. Small lambdas merge the devices, so that a key or
 * its pad button sets the same flag. Which kind of button labels to show is chosen apart from
 * that, by whether a pad is connected.
 */
#include "core/input.h"

#include <tuple>
#include <utility>

#include "hud/services.h"

namespace {

using platform::PadAxis;
using platform::PadButton;

constexpr double stick_threshold = 0.3;

}  // namespace

int InputFlags::held_count() const {
    int count = 0;
    // The start flag is set by a press and not by holding, so it adds to the count only while that
    // press is reported.
    for (const bool flag : {j_a, j_b, j_x, j_y, j_left, j_right, j_up, j_down, j_start}) {
        if (flag) ++count;
    }
    return count;
}

InputFlags get_input(const Game& game) {
    const auto& keyboard = game.input.keyboard;
    const platform::Gamepad& pad = game.input.pad;
    const Preferences& prefs = game.prefs;

    const auto held = [&](Key key, PadButton button) {
        return keyboard.held(key) || pad.buttons.held(button);
    };
    const auto pressed = [&](Key key, PadButton button) {
        return keyboard.pressed(key) || pad.buttons.pressed(button);
    };
    const auto released = [&](Key key, PadButton button) {
        return keyboard.released(key) || pad.buttons.released(button);
    };
    // The arrows steer whatever is bound. The stick holds a direction, but never presses it.
    const auto steering = [&](Key bound, Key arrow, PadButton button, double stick) {
        // The stick must pass the threshold: 0.3 exactly holds nothing, 0.31 does. Opposite
        // directions don't cancel out here, so both flags can be set at once.
        return std::pair(held(bound, button) || keyboard.held(arrow) || stick > stick_threshold,
                         pressed(bound, button) || keyboard.pressed(arrow));
    };
    const auto action = [&](Key bound, PadButton button) {
        return std::tuple(held(bound, button), pressed(bound, button), released(bound, button));
    };

    const Vec2 stick{pad.axis(PadAxis::left_x), pad.axis(PadAxis::left_y)};
    InputFlags flags;
    std::tie(flags.j_right, flags.j_right_pressed) =
        steering(prefs.keybinding_right_key, keys::right, PadButton::right, stick.x);
    // Negated, so that a stick at -0.5 gives 0.5 and holds left, while right sees -0.5 and stays
    // off.
    std::tie(flags.j_left, flags.j_left_pressed) =
        steering(prefs.keybinding_left_key, keys::left, PadButton::left, -stick.x);
    std::tie(flags.j_up, flags.j_up_pressed) =
        steering(prefs.keybinding_up_key, keys::up, PadButton::up, -stick.y);
    std::tie(flags.j_down, flags.j_down_pressed) =
        steering(prefs.keybinding_down_key, keys::down, PadButton::down, stick.y);

    std::tie(flags.j_a, flags.j_a_pressed, flags.j_a_up) =
        action(prefs.keybinding_jump_key, PadButton::a);
    std::tie(flags.j_x, flags.j_x_pressed, flags.j_x_up) =
        action(prefs.keybinding_shoot_key, PadButton::x);
    std::tie(flags.j_b, flags.j_b_pressed, flags.j_b_up) =
        action(prefs.keybinding_rocket_key, PadButton::b);
    std::tie(flags.j_y, flags.j_y_pressed, flags.j_y_up) =
        action(prefs.keybinding_eject_key, PadButton::y);

    flags.j_start = pressed(keys::enter, PadButton::start);
    flags.j_select = pressed(prefs.keybinding_dash_key, PadButton::select);
    // Read from the pad alone, so no key binding can set it.
    flags.j_debug = pad.buttons.held(PadButton::y) && pad.buttons.held(PadButton::select);
    // Needs both flags from above, so it must come after them.
    flags.j_skip = flags.j_a && flags.j_y;
    return flags;
}

void process_get_controller_type(Game& game) {
    // Overwrites whatever type was set before, including the other two pad label styles.
    game.run.controller_type =
        game.input.pad.connected ? ControllerType::gamepad : ControllerType::keyboard;
    process_define_button_names(game);
}
