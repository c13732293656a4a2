#pragma once

#include "core/actor.h"

/// An actor with hit points that the boss life bar can follow: a boss's damage target, or an arena
/// that fills the bar before its fight. Its removal, of whatever kind, takes the bar off it.
struct par_hitpoints : ACTOR {
    double hp = 2;
    double hp_max = 2;  ///< Above 0: the bar shows one tick a 68th of it.

    void on_remove() override;
};

/// The bar over the play view follows this target until it is removed.
void show_boss_bar(par_hitpoints& target);
void hide_boss_bar(Game& game);
