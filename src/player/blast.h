#pragma once

#include "core/actor.h"

/// The look of a blast.
struct Fireball : ACTOR {
    void create() override;
    void tick() override;
};

/// For show only: it is not a blast to anything that looks for one.
struct obj_rocketboom_no_damage : Fireball {};

/// Breaks rock and hurts enemies once, as it is created; after that it is only an animation. It
/// never hurts the player, and it outlives a rebuild of the area.
struct obj_rocketboom : Fireball {
    bool pushplayer = false;  ///< It has yet to lift the player.

    void create() override;

protected:
    virtual bool spares_boomproof() const { return false; }
};

/// A rocket's blast on a wall.
struct obj_rocketboom_wallhit : obj_rocketboom {
protected:
    bool spares_boomproof() const override { return true; }
};
