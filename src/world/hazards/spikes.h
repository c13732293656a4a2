#pragma once

#include "world/hazards/hazard.h"

struct obj_wall;

/// Thorns on a floor or, flipped, a ceiling.
struct obj_spike_1 : Hazard {
    void create() override;
    void step() override;
};

/// Steel spikes on any side of a wall. They go when that wall does.
struct obj_spike_2 : Hazard {
    Ref<obj_wall> surf;

    void create() override;
    /// Fastens it, or removes it if it touches no wall.
    void room_start() override;
    void tick() override;
};
