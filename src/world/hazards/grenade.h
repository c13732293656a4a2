#pragma once

#include "enemies/services.h"

/// Hops about until its fuse has run out. It leaves nothing behind: a kind that explodes does so in
/// its own `on_remove`.
struct obj_grenade : obj_enemy {
    double hspd = 0.8;
    double vspd = -2.5;
    double bouncespeed = 2.3;
    int fuse = 90;  ///< Ticks left.

    void create() override;
    void tick() override;
    void draw() override { draw_self_actor(); }
};
