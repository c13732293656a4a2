#pragma once

#include <memory>
#include <string_view>

#include "platform/engine.h"

/// A new Game, with every type, room method, quest and scene, before its first frame.
std::unique_ptr<platform::Engine> make_game(platform::Host& host);

/// The same game for the authors' tools: once the tiles are cut it enters `scene`, by default the
/// tools' start screen, and the end of a play returns there rather than to the title.
std::unique_ptr<platform::Engine> make_tools(platform::Host& host, std::string_view scene);

/// Whether the game has a scene of that name.
bool has_scene(std::string_view scene);
