#pragma once

#include "world/hazards/grenade.h"

/// Hits harder than its parent, and ends in a large blast. The crab throws it too.
struct obj_grenade_grenadier : obj_grenade {
    void create() override;
    void on_remove() override;
};
