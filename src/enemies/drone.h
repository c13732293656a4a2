#pragma once

#include "enemies/behaviour.h"

/// A flying watering can. It patrols at one height until the player is under it, then gives chase.
struct obj_drone : MovingEnemy {
    bool enemy_bounce = true;     ///< It rebounds from other enemies.
    bool no_screen_exit = false;  ///< Once alerted, it stays below the top of the view.
    EngineSound flying_audio;

    void create() override;
    void tick() override;
};

/// Sounds its siren; the chase follows.
void process_drone_piss_off(obj_drone& drone);
