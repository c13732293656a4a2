#pragma once

#include "core/actor.h"

/// A present. It falls, bounces and comes to rest.
struct obj_xmas_box : ACTOR {
    double vspd = 0;
    bool grounded = false;

    void room_start() override;
    void tick() override;
};

/// Lights the fire and the tree.
void activate_xmas_stuff(Game& game);
