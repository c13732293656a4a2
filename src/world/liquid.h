#pragma once

#include "core/actor.h"

/// The family of every body of liquid: to be in water or lava is to overlap a member.
struct WATER : ACTOR {};

/// One cell of liquid.
struct obj_lavatop : WATER {
    bool water = true;  ///< Off: hot lava.
    /// At the area's edge the builder adds unseen water beyond it. Lava turns this off.
    bool extends_past_edge = true;

    void create() override;
    void tick() override { animate_actor(); }
};

/// Whether the asker, moved by an offset, would overlap any liquid: the answer of
/// `touching<obj_lavatop>`, found among the few pieces of liquid filed under its cells. Many
/// bubbles ask this twice a tick.
bool in_liquid(const GameObject& asker, Vec2 offset = {});

/// The parent of things that give off bubbles while they are under water.
struct par_water_bubbler : ACTOR {
    int bubble_timer = 0;

    void create() override;
    void tick() override;
};
