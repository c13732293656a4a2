#pragma once

#include "player/shot.h"

struct obj_player;

/// An empty turret. Its two scales, 1 or -1 each, fix the diagonal that it fires along.
struct obj_vacant_turret : ACTOR {
    static constexpr int turret_damage_timer_max = 360;

    bool cat_is_touching = false;  ///< The cat has just left it, and must step off first.
    bool turret_is_damaged = false;
    int turret_damage_timer = turret_damage_timer_max;

    void tick() override;

    double shoot_angle() const { return direction({}, {x_scale, -y_scale}); }
};

/// It bursts into a blast on a wall or an enemy.
struct obj_turret_bullet : player_shot {
    void create() override;
    void tick() override;
    void on_remove() override;

private:
    void burst();
    bool passes(const obj_wall& wall) const;
};

void state_turret_enter(obj_player& player);
void state_turret_idle(obj_player& player);
void state_turret_exit(obj_player& player);
void state_turret_exit_damaged(obj_player& player);
void player_exit_turret(obj_player& player);
void player_exit_turret_damaged(obj_player& player);

/// Two lines that close in on the line of fire as the shot charges.
void draw_aim_lines(const obj_player& player);
