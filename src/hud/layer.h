#pragma once

#include "core/game.h"

/// Whether the dialogue box and the banners may draw into `hudsurf`. The pause menu takes it over.
bool hud_layer_is_free(Game& game);
