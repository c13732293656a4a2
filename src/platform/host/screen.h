#pragma once

#include <memory>
#include <string>

#include "platform/graphics/display.h"
#include "platform/host/presenter.h"
#include "platform/host/sdl.h"

namespace platform {

/// The real window. SDL's video must be running for as long as it lives.
class Screen {
public:
    /// It stays hidden until its first picture, by when the game has chosen its size and mode.
    /// Throws std::runtime_error.
    Screen(const std::string& title, Size size);

    /// Carries out the changes that the game has asked for. A size that the player has dragged the
    /// window to is left alone until the game asks for another.
    void follow(Display& display);
    /// Shows the interface layer, and takes what the frames told of its changes.
    void show(Display& display);
    /// Ignores the events that do not concern the picture.
    void read_event(const SDL_Event& event);

    /// The mouse, on the interface layer.
    Vec2 pointer(const Display& display) const;

private:
    Size size() const;

    Owned<SDL_Window> window_;
    std::unique_ptr<Presenter> presenter_;
    Size asked_size_;
    bool fullscreen_ = false;
    bool revealed_ = false;
    bool shows_pointer_ = true;
};

}  // namespace platform
