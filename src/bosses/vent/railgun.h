#pragma once

#include "enemies/enemy.h"

/// A trap that a room may hold: warning marks light up along its line, the direction its map
/// record gives, and after a second a bolt runs the whole line at once.
struct obj_boss_vent_railgun : ACTOR {
    static constexpr int bolts = 32;
    static constexpr double tile_dist = 16;

    bool active = false;
    int timer = 60;

    void create() override;
    void tick() override;
    void draw() override;

    /// Where each bolt of the line stands, the first at the railgun itself.
    Vec2 point(int index) const;
};

/// One bolt of a railgun's line. It burns for a third of a second.
struct obj_railgun_bullet : obj_enemy {
    int timer = 20;

    void create() override;
    void tick() override;
};
