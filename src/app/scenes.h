#pragma once

#include <vector>

#include "platform/engine.h"

/// The game's scenes in order, and what stands in each.
std::vector<platform::Scene> make_scenes(const platform::ObjectTypes& types);
