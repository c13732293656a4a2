#pragma once

#include "enemies/behaviour.h"

/// Hops along the floor, low and long, then high and short. It swims in strokes.
struct obj_frog : MovingEnemy {
    int idle_timer = 0;
    int current_hop = 0;
    bool initialized = false;  ///< Until it has sat or swum once, it leaves water without a splash.
    TubeBob bob;

    void create() override;
    void room_start() override;
};

/// Also the state to start a frog in that is dropped from above.
void frog_state_midair(obj_frog& frog);
