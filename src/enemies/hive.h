#pragma once

#include "enemies/behaviour.h"

/// A straw nest that keeps two flies in the air.
struct obj_hive : obj_enemy {
    int spawn_timer = 0;

    void create() override;
    void room_start() override;
};

/// Weaves to the player's height, backs off, and charges out of the view.
struct obj_hivefly : MovingEnemy {
    Ref<obj_hive> dad;  ///< One that hatched from an egg has none.
    int try_to_align_timer = 120;
    double ychargestart = 0;
    EngineSound flying_sfx;

    void create() override;
    void tick() override;
};
