#pragma once

#include <memory>

#include "platform/engine.h"

/// A new Game, with every type, room method, quest and scene, before its first frame.
std::unique_ptr<platform::Engine> make_game(platform::Host& host);
