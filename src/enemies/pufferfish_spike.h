#pragma once

#include "enemies/services.h"

/// Flies straight, fast at first and then at a drift, until it meets a wall or the player.
/// `fire_spike_ring` makes eight of them.
struct obj_pufferfish_spike : obj_enemy {
    double dir = 0;
    double spd = 2;

    void create() override;
    void tick() override;
    void draw() override { draw_self_actor(); }
    void on_remove() override;
};
