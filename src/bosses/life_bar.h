#pragma once

#include "enemies/enemy.h"

/// The bar over the play view follows this enemy. Its removal must hide the bar again.
inline void show_boss_bar(obj_enemy& target) {
    target.game().run.boss_hud_active = true;
    target.game().run.boss_hud_target = target;
}

inline void hide_boss_bar(Game& game) {
    game.run.boss_hud_active = false;
    game.run.boss_hud_target = nullptr;
}
