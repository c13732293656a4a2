#pragma once

#include "world/liquid.h"

/// A cell of a lava pool. Running its `room_start` once the kilns are cooled turns it to rock.
struct obj_hotlava : obj_lavatop {
    void create() override;
    void room_start() override;
};

/// A cell of a lavafall. Its `y_scale` is how much of it has poured so far.
struct obj_hotlava_flow : obj_lavatop {
    bool fromsource = false;  ///< A source made it and looks after it.

    void create() override;
    void room_start() override;
    void draw() override;
};

/// Only the kilns cool. Lava anywhere else stays hot.
bool lava_is_cooled_here(const Game& game);
