#pragma once

#include "core/actor.h"

/// The family of every body of liquid: to be in water or lava is to overlap a member.
struct WATER : ACTOR {};

/// One cell of liquid.
struct obj_lavatop : WATER {
    bool water = true;  ///< Off: hot lava.

    void create() override;
    void tick() override { animate_actor(); }
};
