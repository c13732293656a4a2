#pragma once

#include "world/hazards/hazard.h"

struct obj_wall;

/// The sparks under a falling head, which are what hurts.
struct obj_smasher_collider : Hazard {};

/// A weight on a rod: it waits, shudders, falls through rock to the floor, rests and rises again.
/// The head is two cells wide, its centre at x + 8. While invisible it does nothing.
struct obj_smasher : ACTOR {
    bool moving = false;
    int dir = 1;         ///< Of its present or next move: 1 down, -1 up.
    double ytether = 0;  ///< Where it hangs.
    double vspd = 0;

    // Ticks of waiting at the top, of shuddering, and of resting at the bottom.
    int activation_timer = 0;
    int activation_timer_max = 120;
    int detach_timer = 30;
    int detach_timer_max = 30;
    int cooldown_timer = 120;
    int cooldown_timer_max = 120;

    Ref<obj_smasher_collider> collider;  ///< Active over the last stretch of a fall only.
    Ref<obj_wall> blocker;               ///< Makes the rod solid.

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    bool hanging() const { return !moving && dir == 1; }
};
