#pragma once

#include "core/effects.h"

/// A splinter of wood or glass. It tumbles in quarter turns, bounces, blinks and goes.
struct Shard : Particle {
    int life = 190;
    double angle_raw = 0;

    void tick() override;

protected:
    double grav = 0;
    double side_bounce = 0;   ///< The share of its speed that it keeps off a wall.
    double settle_speed = 0;  ///< A slower rebound from the floor is its end.

    virtual void hit_wall() = 0;
    virtual void hit_floor_or_ceiling() = 0;

private:
    bool bounce(Vec2 axis, double& speed, double kept);
};

/// A splinter of glass: each one made takes the next of the six pictures, and its own throw.
struct obj_glass_particle : Shard {
    void create() override;

protected:
    void hit_wall() override;
    void hit_floor_or_ceiling() override { hit_wall(); }
};
