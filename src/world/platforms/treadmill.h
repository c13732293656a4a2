#pragma once

#include "world/wall.h"

struct obj_treadmill_locker;

/// Rides a straight track, one pixel for each step that the cat runs, and ferries the parked suit.
struct obj_treadmill_plat : obj_wall {
    Vec2 end;          ///< Of the track, which begins at its start position.
    double angle = 0;  ///< The direction of the track.

    void create() override;
    void draw() override;
    void on_remove() override;

    /// One step toward the place that the treadmill's energy stands for. If something is in the
    /// way, the cat's step is taken back instead.
    void follow(obj_treadmill_locker& treadmill);
};

/// The cat runs on it. It locks for good once it has been run to either end of its range.
struct obj_treadmill_locker : obj_wall {
    int energy = 0;  ///< Steps to the right, less those to the left.
    int max_energy = 120;
    int energy_previous = 0;  ///< Before the latest step.
    int energy_last = 0;      ///< When the tread last moved on.
    Ref<obj_treadmill_plat> plat;
    bool locked = false;
    bool nonLockable = false;

    void create() override;
    void tick() override;
    bool tread(int side) override;
};
