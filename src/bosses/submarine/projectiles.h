#pragma once

// What the submarine and its arms throw. Every one hurts on contact and bursts on the player.

#include "enemies/enemy.h"

/// The cannon's shell: slow and straight, to the left.
struct obj_boss2_bullet : obj_enemy {
    double hspd = -1.5;

    void create() override;
    void tick() override;
    void draw() override { Instance::draw(); }
};

/// Where a shell meets a wall. It plays while the game is paused too.
struct testobj_bulimp : ACTOR {
    void create() override;
    void step() override;
    void draw() override { draw_self_actor(); }
};

/// Turns after the player in steps of 45 degrees; any hit lights its fuse.
struct obj_boss2_rocket : obj_enemy {
    double spd = 1.2;  ///< Cruise speed.
    double hspd = -2;
    double vspd = 0;
    int cloud_timer = 5;
    double targetdir = 180;  ///< Where it steers, in plain degrees: it never wraps.
    double actualdir = 180;  ///< Where it points: the nearest of eight ways.
    Voice hum;

    void create() override;
    void tick() override;
    void on_remove() override;
};

/// Drifts to the middle of the arena, beeping ever faster, and bursts into eight spikes.
struct obj_boss2_mine : obj_enemy {
    int tick_timer = 180;  ///< The fuse.
    int tick_timer_mod_value = 19;
    double hspd = 0;
    double vspd = 0;
    double target_spd = -0.75;
    double accel = 0.025;

    void create() override;
    void tick() override;
};

/// Glides from a claw, slowing, through walls, and pops harmlessly once it has stopped.
struct obj_boss2_claw_grenade : obj_enemy {
    double dir = 180;
    double spd = 2;
    double target_spd = 0;
    double accel = 0.025;

    void create() override;
    void tick() override;
    void draw() override { Instance::draw(); }
};

/// A shield node sent gliding: it fans out from the shield and straightens toward the left.
struct obj_boss2_seg_grenade : obj_enemy {
    double dir = 180;
    double spd = 2;
    double target_spd = 0;
    double accel = 0.0031;
    int tick_timer = 120;
    bool soundflag = false;  ///< It beeps.
    bool endsound = false;   ///< Its end rings out.

    void create() override;
    void tick() override;
    void on_remove() override;
};
