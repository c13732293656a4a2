#pragma once

#include <optional>

#include "enemies/grenadier.h"

/// The rail gun's beam, which stretches as it falls and drains into the floor. Its position is
/// its top left corner.
struct obj_boss1_rail_bullet : obj_enemy {
    static constexpr int breadth = 24;

    double vspd = 0;
    std::optional<double> endpt;  ///< The top of the wall that it has met.

    void create() override;
    void tick() override;
    void draw() override;
};

/// Bounces on through the player until its fuse runs out.
struct obj_boss1_grenade : HeavyGrenade {
    void create() override;
};
