/*
 * Feeds key changes into the per-frame button states and keeps the plain modifiers in step with
 * their sided keys.
 */
#include "platform/input/input.h"

namespace platform {
namespace {

struct Modifier {
    Key either;
    Key left;
    Key right;
};

constexpr Modifier modifiers[] = {
    {keys::shift, keys::left_shift, keys::right_shift},
    {keys::control, keys::left_control, keys::right_control},
    {keys::alt, keys::left_alt, keys::right_alt},
};

}  // namespace

void Input::set_key(Key key, bool down) {
    keyboard.set(key, down);
    if (down) last_key = key;
    for (const auto& [either, left, right] : modifiers) {
        if (key != left && key != right) continue;
        // Letting go of left shift while right shift is down keeps plain shift down.
        keyboard.set(either, keyboard.is_down(left) || keyboard.is_down(right));
        if (down) last_key = either;
    }
}

void Input::release_all() {
    keyboard.release_all();
    // The gamepad is left out, as its buttons do not depend on the window's focus.
    mouse.release_all();
}

void Input::begin_frame() {
    keyboard.begin_frame();
    mouse.begin_frame();
    pad.buttons.begin_frame();
}

}  // namespace platform
