#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/display.h"
#include "platform/graphics/graphics.h"
#include "platform/host/screen.h"

namespace platform {

/// Lets the player edit a line of text over the game's last picture, in the drawing font, and waits
/// for Enter. Escape, or closing the window, gives the suggestion back.
std::string prompt_for_text(Screen& screen, const Display& behind, Graphics& graphics,
                            std::string_view question, const std::string& suggestion);

}  // namespace platform
