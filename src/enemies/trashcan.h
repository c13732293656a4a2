#pragma once

#include "enemies/enemy.h"

/// A bin with a gun in it. It never moves or turns, and is hurt only while its lid is up.
struct obj_trashcan : obj_enemy {
    int state_timer = 0;  ///< Ticks left before the lid moves.
    int shots_fired = 0;

    void create() override;
    void room_start() override;
};
