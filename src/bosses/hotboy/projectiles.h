#pragma once

// What the hot-boy's chest fires. The frames of his shooting files carry effects 2, 3 and 4, and
// each effect fires one of these from the muzzle under his head.

#include "enemies/bomb.h"
#include "enemies/homing_rocket.h"

/// A carrybot's bomb, thrown: it falls along its throw from the start, and lands on walls only.
struct obj_hotboy_bomb : obj_carrybot_bomb {
    void create() override;
};

/// A blob of lava lobbed in an arc. Each one in flight takes its own speed, so a volley fans out.
/// It rises through walls and meets them only on the way down.
struct obj_hotboy_bullet : obj_enemy {
    double hspd = 0;
    double vspd = -3;
    double grav = 0.08;

    void create() override;
    void tick() override;
    void on_remove() override;
    void draw() override { draw_self_actor(); }
};

/// The guardian's homing rocket, trailing flames, that may leave through his seat.
struct obj_hotboy_rocket : obj_guardian_rocket {
    int flametimer = 15;
    int flametimer_max = 15;

    void create() override;
    void on_remove() override;

protected:
    bool struck() const override;
    void trail() override;
};

/// The speed of a bullet in flight: the count of those in flight, under the boss's multiplier,
/// folded into the range that keeps it in the arena.
double hotboy_bullet_speed(double multiplier, int in_flight);
