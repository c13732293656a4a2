#pragma once

#include <string_view>
#include <vector>

#include "platform/engine.h"

/// The game's scenes in order, and what stands in each. When `after_loading` names a scene, it
/// comes straight after the tile loader, in place of the logos.
std::vector<platform::Scene> make_scenes(const platform::ObjectTypes& types,
                                         std::string_view after_loading = {});

/// Their names, in the same order, without the types.
std::vector<std::string_view> scene_names();
