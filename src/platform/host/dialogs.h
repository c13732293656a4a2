#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics/display.h"
#include "platform/graphics/fonts.h"
#include "platform/host/screen.h"

namespace platform {

/// Boxes over the game's last picture that hold everything up until they are answered. They are
/// drawn here because SDL's own message box takes any font that an X server offers, and with the
/// wide fonts that this game is built from installed, it shows gibberish or nothing.
class Dialogs {
public:
    Dialogs(Screen& screen, const Fonts& fonts) : screen_(screen), fonts_(fonts) {}

    /// Waits for Enter, Escape, a click or the gamepad's start button.
    void tell(const Display& behind, std::string_view message);
    /// Lets the player edit a line of text. Escape, or closing the window, keeps the suggestion.
    std::string ask(const Display& behind, std::string_view question,
                    const std::string& suggestion);

private:
    using EventReader = std::function<bool(const SDL_Event&)>;

    /// Shows `text()` until `closes` says yes to an event, or the window is closed.
    void run(const Display& behind, const std::function<std::string()>& text,
             const EventReader& closes);
    void draw_box(Image& layer, std::string_view text) const;

    Screen& screen_;
    const Fonts& fonts_;
};

}  // namespace platform
