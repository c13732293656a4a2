#pragma once

#include "enemies/enemy.h"

/// Opens, falls spinning, and bursts into flames on a floor or a ceiling. It is no enemy: touching
/// it is harmless, and a small shot, a rocket or a spin knocks it away.
struct obj_carrybot_bomb : ACTOR {
    double hspd = 0;
    double vspd = 0;
    double grav = 0.2;
    bool hangs_while_opening = true;  ///< A thrown bomb falls along its throw as it opens.
    bool lands_on_bridges = true;

    void create() override;
    void tick() override;
};

/// Burns where it stands, and lights the next flame along the floor before it goes out.
struct obj_bombflame : obj_enemy {
    double hspd = 0;  ///< Which way the fire spreads: -1 or 1.
    bool hasCreatedChild = false;

    void create() override;
    void tick() override;
};

/// A flickering tongue of fire. Its position is its foot.
struct obj_bombflame_top : obj_enemy {
    void create() override;
    void tick() override;
    void draw() override { draw_self_actor(); }
};

/// Removes a bomb with a blast, and sends a row of flames each way.
void burst_into_flames(GameObject& bomb);
