#pragma once

#include "player/shot.h"

struct obj_player;

/// It flies until it meets a wall, an enemy or a liquid. Its blast does the damage.
struct obj_rocket_new : player_shot {
    int age = 0;  ///< In ticks.

    void create() override;
    void tick() override;
};

/// The rocket button: fires if the launcher is owned and cool enough, and clicks if not.
void try_rocket(obj_player& player);
