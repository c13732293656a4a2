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

/// Frames of the HUD's cat portrait.
namespace mood {
enum : int { neutral = 0, happy = 2, fierce = 4, gleeful = 5 };
}

/// The cat, on foot or in a vehicle. It outlives every rebuild of the area; only death removes it.
/// Its behaviour is four routines that run in order each tick.
struct obj_player : ACTOR, control_flags {
    static constexpr double jumpspeed = 4.5;
    static constexpr double grav = 0.235;
    static constexpr double cat_movespd = 2.5;
    static constexpr double cat_jumpoffset = 0.5;  ///< Extra top speed in a leap or a spin.
    static constexpr double mech_jumpspd = 4.5;
    static constexpr double default_image_speed = 0.1;
    static constexpr int sub_shoot_timer_max = 10;
    static constexpr int turret_shoot_energy_max = 30;

    Routine control_state;
    Routine move_state;
    Routine shoot_state;
    Routine collision_state;  ///< `scr_none` freezes the whole tick.

    // What it was doing when it was stopped.
    Routine old_move_state;
    Routine old_shoot_state;
    double old_frame_speed = 0;

    vehicle_kind vehicle = vehicle_kind::cat;
    bool cat = false;  ///< On foot.
    bool stopped = false;

    double hspd = 0;
    double vspd = 0;
    int facing = 1;
    bool grounded = false;
    bool air = false;  ///< It has been airborne, and its landing is yet to be heard.
    bool in_water = false;
    bool stun = false;

    // Walking.
    bool step_due = false;
    std::optional<int> last_step;  ///< The frame of the suit's last footfall.
    bool on_treadmill = false;
    Voice slide_sfx;
    int sliptimer = 0;  ///< Ticks in which the suit may still jump after walking off an edge.

    // The moving platform it rides.
    Ref<GameObject> plat_id;
    Kind p_type;
    double p_x = -1;

    // What `ability_update` copies from the progress.
    bool a_double_jump = false;
    bool a_dash = false;
    bool hopper = false;
    bool repeater = false;
    Kind bullet_object;
    Kind muzzle_obj;

    // The spin jump and the dash.
    bool spinhit = false;  ///< This spin has struck already.
    int spin_particle_timer = 5;
    int dashing = 0;  ///< Ticks of dash left.
    int dashcool = 0;
    Routine dash_return_state;

    int shootdir = 0;  ///< One of `aim::`.

    int sub_shoot_timer = 0;
    int wake_timer = 0;
    Voice sub_motor_sfx;

    double turret_shoot_direction = 0;
    int turret_shoot_energy = 0;

    Countdown shoot_lock;
    Countdown stun_timer;
    Countdown mood_timer;
    Countdown breath_timer;
    Countdown spin_bounce;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    bool under_manual_control() const;
    bool spinning() const;
    /// The cat, all the way out of one vehicle and not yet climbing into another.
    bool on_foot() const { return cat && vehicle == vehicle_kind::cat; }
    /// Whether a hit would count.
    bool vulnerable() const { return under_manual_control() && !stun && dashing == 0; }

    /// The direction held: -1, 0 or 1.
    int xaxis() const { return int{key_right} - int{key_left}; }
    Vec2 feet() const { return {x, static_cast<double>(bounds().bottom)}; }

    /// Turns to a side: 1 right, -1 left. 0 changes nothing.
    void face(int side);
    /// Takes a sprite at a frame. Unlike other actors, the player animates by `frame`, which each
    /// tick copies to `iindex`.
    void pose(SpriteId picture, double speed, double first_frame = 0);
    void leave_platform();
};
