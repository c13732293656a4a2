#pragma once

#include "core/effects.h"

struct obj_wall;
struct WallShake;

/// The family of the player's projectiles. Each flies along its `rotation`, which the firer sets.
struct player_shot : ACTOR {
    int atk = 1;
    double spd = 0;  ///< It starts from rest, so it does not move in its first tick.
    double target_spd = 0;
    double acceleration = 0;
    int life = 0;      ///< Ticks left.
    bool init = true;  ///< Until its first tick has run.
    Kind trail_particle;
    double hspd = 0;  ///< This tick's motion.
    double vspd = 0;

protected:
    /// Moves at its speed, and gathers more.
    void fly();
    /// One puff behind it, except in the first tick.
    void leave_trail();
    /// Counts its life down. At the end it leaves a spark, goes, and answers true.
    bool burn_out(Kind spark);
    /// The enemy that a round shot reaches, if any.
    obj_enemy* enemy_in_reach() const;
    void strike(obj_enemy& enemy) const;
    void strike(obj_wall& wall) const;
    /// Shakes something that far from its end, the less the further.
    static void rattle(WallShake& solid, double gap, double strength);
};

/// What the two shots of the arm gun share.
struct GunShot : player_shot {
    void tick() override;

protected:
    /// Wears the wall that it was made inside, and backs out toward the player.
    void back_out_of_wall(double step);
    /// The spark of a hit.
    virtual void spark() = 0;
    /// On an enemy or a wall.
    virtual void impact() { spark(); }
};

struct obj_bullet_sm : GunShot {
    void create() override;

protected:
    void spark() override;
};

struct obj_bullet_lg : GunShot {
    void create() override;

protected:
    void spark() override;
    void impact() override;
};

/// A puff of a shot's trail. It flickers as it fades.
struct obj_bultrail : ACTOR {
    int flicker_timer = 4;

    void create() override;
    void tick() override;
};

struct obj_bultrail_lg : obj_bultrail {};

/// The flash at the gun's mouth.
struct obj_muzzle : ACTOR {
    void create() override;
    void tick() override;
};

struct obj_muzzle_lg : obj_muzzle {};
