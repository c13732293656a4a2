#pragma once

#include "enemies/enemy.h"

/// Frames of the cockpit, which the hull's eye follows.
namespace walker_face {
inline constexpr int calm = 0, busy = 1, gloating = 2, hurt = 3;
}

/// The weathervane on the cockpit.
struct obj_boss1_ant : ACTOR {
    void create() override;
    void tick() override { animate_actor(); }
    void draw() override;
};

/// The cockpit: the one part of the walker that can be hurt. It starts both of the fight's scenes.
struct obj_boss1_head : obj_boss {
    Ref<obj_boss1_ant> ant;
    double hpold = 0;      ///< The hit points that it last saw.
    double beaten_at = 1;  ///< The fight ends at this many hit points.

    void create() override;
    void revealed() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// Both of these take the weathervane along.
    void place(Vec2 at);
    void set_visible(bool shown);
};

/// A weaker cockpit, which the walker does not use.
struct obj_boss1_head1 : obj_boss1_head {
    void create() override;
};
