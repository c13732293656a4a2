#pragma once

#include "core/actor.h"

/// What the player is being told to do. Move and shoot routines read only these, never a device,
/// so a scene can drive the player by setting them.
struct control_flags {
    bool key_right = false, key_left = false, key_up = false, key_down = false;
    bool key_jump = false, key_jump_held = false, key_jump_release = false;
    bool key_shoot = false, key_shoot_pressed = false, key_shoot_release = false;
    bool key_shoot2 = false, key_shoot2held = false;  ///< The gun: pressed, held.
    bool key_shoot3 = false;                          ///< A rocket.
    bool key_dash = false;
    bool key_dismount = false;
    bool key_action = false;
};

/// The cat, on foot or in a vehicle. It outlives every rebuild of the area; only death removes it.
/// Its behaviour is four routines that run in order each tick.
struct obj_player : ACTOR, control_flags {
    static constexpr double jumpspeed = 4.5;
    static constexpr double default_image_speed = 0.1;

    Routine control_state;
    Routine move_state;
    Routine shoot_state;
    Routine collision_state;  ///< `scr_none` freezes the whole tick.
    Routine old_move_state;
    Routine old_shoot_state;

    vehicle_kind vehicle = vehicle_kind::cat;
    bool cat = false;  ///< On foot.
    bool stopped = false;

    double hspd = 0;
    double vspd = 0;
    int facing = 1;
    bool grounded = false;
    bool in_water = false;
    bool stun = false;
    int dashing = 0;  ///< Ticks of dash left.

    // The moving platform it rides.
    Ref<GameObject> plat_id;
    Kind p_type;
    double p_x = -1;

    Countdown shoot_lock;
    Countdown stun_timer;
    Countdown mood_timer;
    Countdown breath_timer;
    Countdown spin_bounce;

    void create() override;
    void tick() override;
    void draw() override;

    bool under_manual_control() const;
};
