#pragma once

#include "core/game_manager.h"

// How the picture of play is put together: the margins first, then the play view with the HUD layer
// over it and a border round it, and all of that through the palette.

void set_up_picture(GAME_MANAGER& manager);
void draw_margins(GAME_MANAGER& manager);
void finish_picture(GAME_MANAGER& manager);
