#pragma once

#include "world/hazards/grenade.h"

/// A grenade that ends in a large blast. Not a family of its own.
struct HeavyGrenade : obj_grenade {
    void on_remove() override;
};

/// Hits harder than a plain grenade.
struct obj_grenade_grenadier : HeavyGrenade {
    void create() override;
};
