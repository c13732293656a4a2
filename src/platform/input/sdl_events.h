#pragma once

#include <optional>

#include "platform/host/sdl.h"
#include "platform/input/input.h"

namespace platform {

/// The code of a key. It goes by what the key writes, so that prompts match the key caps; on a
/// layout without Latin letters, by where the key sits.
std::optional<Key> key_code(const SDL_Keysym& key);

/// Takes in an event of the keyboard, the mouse buttons or the focus, and ignores any other.
void read_event(const SDL_Event& event, Input& input);

}  // namespace platform
