/*
 * Copies the state of one SDL game controller into the game's Gamepad and sends its rumble back.
 * Events only update the buttons and axes, drop a lost controller or note that a search is
 * worthwhile; opening a replacement is left to end_frame. Both therefore have to be called
 * regularly, the events before the frames that should see them.
 */
#include "platform/input/gamepad_reader.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Renewed every frame. If the game stalls or dies, the motors stop by themselves.
constexpr Uint32 rumble_milliseconds = 200;

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_X, PadButton::x},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::left_shoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
};

// SDL numbers the sticks' axes as PadAxis does, with the triggers after them.
static_assert(SDL_CONTROLLER_AXIS_LEFTX == static_cast<int>(PadAxis::left_x) &&
              SDL_CONTROLLER_AXIS_RIGHTY == static_cast<int>(PadAxis::right_y));

void read_button(const SDL_ControllerButtonEvent& event, Gamepad& pad) {
    for (const auto& [known, button] : buttons) {
        // Buttons that the table does not list are ignored.
        if (event.button == known) pad.buttons.set(button, event.state == SDL_PRESSED);
    }
}

void read_axis(const SDL_ControllerAxisEvent& event, Gamepad& pad) {
    // There are four slots for the sticks, so the triggers, axes 4 and 5, are dropped here.
    if (event.axis >= pad.raw_axes.size()) return;
    // SDL's values run from -32768 to 32767. The lowest would give slightly less than -1 and is
    // clamped.
    pad.raw_axes[event.axis] = std::max(event.value / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
}

}  // namespace

GamepadReader::GamepadReader(Gamepad& pad) : pad_(pad) {
    // Face buttons go by place, also on gamepads that letter them the other way round.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    connect();
}

void GamepadReader::read_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: worth_a_search_ = true; break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (is_ours(event.cdevice.which)) disconnect();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (is_ours(event.cbutton.which)) read_button(event.cbutton, pad_);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (is_ours(event.caxis.which)) read_axis(event.caxis, pad_);
            break;
        default: break;
    }
}

void GamepadReader::end_frame() {
    if (!controller_ && worth_a_search_) connect();
    if (!controller_) return;
    const double level = pad_.rumble > 0 ? std::min(pad_.rumble, 1.0) : 0;
    // A rumble of 0.5 gives 32767 of 65535. Zero is sent as well, which stops the motors at once.
    const auto strength = static_cast<Uint16>(level * SDL_MAX_UINT16);
    SDL_GameControllerRumble(controller_.get(), strength, strength, rumble_milliseconds);
}

bool GamepadReader::is_ours(SDL_JoystickID joystick) const {
    // The first test matters: SDL returns null for a joystick that is not open, which would equal
    // an empty controller_.
    return controller_ && SDL_GameControllerFromInstanceID(joystick) == controller_.get();
}

void GamepadReader::connect() {
    // A controller that fails to open leaves controller_ empty, so the next device is tried.
    for (int device = 0; !controller_ && device < SDL_NumJoysticks(); ++device) {
        if (SDL_IsGameController(device)) controller_.reset(SDL_GameControllerOpen(device));
    }
    pad_.connected = controller_ != nullptr;
    // Cleared even if nothing was found, so that end_frame does not search again on every frame.
    worth_a_search_ = false;
}

void GamepadReader::disconnect() {
    controller_.reset();
    pad_.connected = false;
    pad_.buttons.release_all();
    pad_.raw_axes = {};
    // A spare that was plugged in earlier sends no new event, so it has to be looked for.
    worth_a_search_ = true;
}

}  // namespace platform
