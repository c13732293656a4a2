#pragma once

#include <string>

#include "core/actor.h"

/// Shows a puff part of the way through. It may then vanish, or give off a smaller one.
void thin_out_or_split(GameObject& smoke);

/// An older muzzle flash, which follows the player.
struct obj_muzzle_lock : ACTOR {
    double offset_x = 0;
    double offset_y = 0;
    /// "right", "left", "upR", "upL", "downR", "downL" or "down".
    std::string muzdir = "right";

    void create() override;
    void tick() override;
    void draw() override;
};
