#pragma once

#include "core/actor.h"

/// The room pane's map of the current map; it draws above everything there is when it is made.
GameObject& make_editor_minimap(Game& game, Vec2 at);
