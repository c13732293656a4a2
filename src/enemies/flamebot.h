#pragma once

#include "enemies/behaviour.h"

/// A walking stove. It stands, stokes itself, sprays and walks on, whoever is near.
struct obj_flamebot : MovingEnemy {
    int state_timer = 0;  ///< Ticks left in the current state.

    void create() override;
    void room_start() override;
    void tick() override;
};

/// A puff of fire that passes through walls and burns out. Shots are spent on it, to no effect.
/// Whoever creates one may set its direction, its speed and its `frame_speed`.
struct obj_flamebot_flame : obj_enemy {
    double spd = 1.5;
    double movedir = 0;

    void create() override;
    void tick() override;
    void draw() override { draw_self_actor(); }
};

/// When a walker is about to bump into a flamebot, both turn back.
void turn_back_at_flamebot(MovingEnemy& walker);
