/*
 * Keeps the shared layer free for drawing only while the view is visible and the pause menu is
 * closed.
 */
#include "hud/layer.h"

#include "frontend/services.h"

bool hud_layer_is_free(Game& game) {
    return game.view().visible && !pause_menu_is_open(game);
}
