#pragma once

#include "platform/host/sdl.h"
#include "platform/input/input.h"

namespace platform {

/// Keeps the game's gamepad in step with a real one, which may come and go at any time.
/// Of several, the one found first is read until it is pulled out.
class GamepadReader {
public:
    explicit GamepadReader(Gamepad& pad);

    /// Ignores the events that are not a gamepad's.
    void read_event(const SDL_Event& event);
    /// Drives the motors, and takes up a waiting gamepad if there is none. Doing that only here
    /// lets the game see one gamepad lost, and pause, before a spare takes its place.
    void end_frame();

private:
    bool is_ours(SDL_JoystickID joystick) const;
    void connect();
    void disconnect();

    Gamepad& pad_;
    Subsystem controllers_{SDL_INIT_GAMECONTROLLER};  ///< If it fails, there is the keyboard.
    Owned<SDL_GameController> controller_;
    bool worth_a_search_ = true;
};

}  // namespace platform
