// The suit on the ground, in the air and in a spin jump.

#include <algorithm>

#include "core/effects.h"
#include "player/dismount.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/suit.h"
#include "sprites/player/suit.h"

namespace {

constexpr double mech_movespd = 2.5;
constexpr double mech_accel = 0.2;
constexpr double mech_air_drag = 0.1;
constexpr double standstill = 0.1;
constexpr double stride_per_speed = 0.12;
constexpr double dusty_speed = 1;
constexpr int second_footfall = 4;  // The frame; the first is frame 0.

constexpr int late_jump_ticks = 4;
constexpr double late_jump_speed = 4;
constexpr double released_rise = -1.5;
constexpr double apex_rise = -1;
constexpr double fastest_rise = 3 * obj_player::jumpspeed;
constexpr double fastest_fall = 30;
constexpr int apex_frame = 1;
constexpr int falling_frame = 2;

constexpr double spin_kick = 1.2 * obj_player::mech_jumpspd;
constexpr double spin_top_vspd = 8;
constexpr double spin_movespd = mech_movespd + obj_player::cat_jumpoffset;
constexpr double spin_drag = mech_air_drag / 4;
constexpr double spin_first_whirl = 5;  // Frames a tick, easing down to 1.
constexpr double spin_whirl_decay = 0.2;
constexpr int spin_trail_gap = 2;
constexpr int spin_mood_ticks = 30;

void play_jump_sound(obj_player& player) {
    player.game().play_sound(snd_jump, 1, {0.6, 1});
}

void limit_speed(obj_player& player) {
    // A dash may exceed walking speed, so the cap waits until it is over.
    if (player.dashing == 0) player.hspd = clamp(player.hspd, -mech_movespd, mech_movespd);
}

// ---- On the ground ----

void land(obj_player& player) {
    player.air = false;
    // A suit that lands while moving keeps the walking pose it was given on touching down.
    if (std::abs(player.hspd) <= standstill)
        player.pose(spr_player_idle, player.default_image_speed);
    player.game().play_sound(snd_land, 1);
    create_particles(player.game(), player.feet(), kind<obj_dust_cloud_land>,
                     player.random().whole(5, 6));
}

void sound_footsteps(obj_player& player) {
    const auto shown = static_cast<int>(player.iindex);
    const bool walking = player.sprite != spr_player_idle;
    // A frame can last several ticks, and these two fields make each footfall sound once. Frame 0
    // sounds and clears `step_due`, and frame 1 sets it again. Frame 4 then sounds and is marked
    // due at once below, but `last_step` is now 4, so the next sound waits for frame 0.
    if ((shown == 0 || shown == second_footfall) && player.step_due && shown != player.last_step) {
        if (std::abs(player.hspd) > dusty_speed) {
            create_particles(player.game(), player.feet(), kind<obj_dust_cloud_walk>, 2);
        }
        if (walking) {
            player.game().play_sound(snd_walk, 1, {0.9, 1.1});
            player.step_due = false;
            player.last_step = shown;
        }
    }
    if (walking && (shown == 1 || shown == second_footfall)) player.step_due = true;
}

void animate_walk(obj_player& player) {
    const double speed = std::abs(player.hspd);
    const bool idle = player.sprite == spr_player_idle;
    const bool steering = player.xaxis() != 0;
    if (speed > standstill) {
        if (idle) player.sprite = spr_player_C;
        // The stride follows the speed: at 2.5 it is 0.3 frames a tick, unless the default is
        // higher.
        player.frame_speed = std::max(player.default_image_speed, stride_per_speed * speed);
    } else if (idle == steering) {
        player.sprite = steering ? spr_player_C : spr_player_idle;
        player.frame_speed = steering ? 0 : player.default_image_speed;
        // Forgetting the last footfall lets the next walk sound on either foot.
        player.last_step.reset();
    }
}

void jump(obj_player& player) {
    take_off(player, scr_plr_jump);
    player.pose(spr_plr_jump, 0);
    play_jump_sound(player);
    create_particles(player.game(), player.position(), kind<obj_dust_cloud_jump>, 5);
}

void walk(obj_player& player) {
    const int side = player.xaxis();
    player.hspd = approach(player.hspd, mech_movespd * side, mech_accel);
    player.face(side);
    if (side == 0 && !player.grounded) player.hspd = approach(player.hspd, 0, mech_air_drag);
    // Turning about brakes twice as hard.
    if (side == -sign(player.hspd)) {
        player.hspd = approach(player.hspd, mech_movespd * side, mech_accel);
    }
    limit_speed(player);
}

void walk_off_edge(obj_player& player) {
    player.grounded = false;
    player.move_state = scr_plr_jump;
    // For these ticks jump_in_air() still accepts a jump, as if the suit had not yet left the
    // edge.
    player.sliptimer = late_jump_ticks;
    player.pose(spr_plr_jump, 0);
}

// ---- In the air ----

void start_spin(obj_player& player) {
    Game& game = player.game();
    player.grounded = false;
    player.move_state = scr_plr_djump;
    player.vspd = -spin_kick;
    player.frame_speed = spin_first_whirl;
    catmood_update(game, mood::happy, spin_mood_ticks);
    game.play_sound(snd_jumpair, 1, {0.5, 1});
    game.play_sound(snd_spin_jump, 5, player.hopper ? Pitch{0.6, 0.8} : Pitch{0.9, 1.1});

    const Vec2 jet{player.facing < 0 ? -2.0 : 0.0, 6};
    player.spawn<obj_muzzle>(jet).rotation = aim::down;
}

void jump_in_air(obj_player& player) {
    // While the slip timer runs, a press gives the late jump. Only after that does it start a
    // spin, and only with the double jump ability.
    if (player.sliptimer <= 0) {
        if (player.key_jump && player.a_double_jump) start_spin(player);
    } else if (player.key_jump) {
        player.grounded = false;
        player.vspd = -late_jump_speed;
        player.sliptimer = 0;
        play_jump_sound(player);
    } else {
        --player.sliptimer;
    }
}

/// With the button let go, each tick takes half of the surplus off the rise.
void cut_jump(obj_player& player) {
    if (player.key_jump_held || player.stun) return;
    // A rise of -5 becomes -3.25 and then -2.375, closing in on -1.5. A rise slower than 1.5, or a
    // fall, is its own maximum and stays as it is.
    player.vspd = (player.vspd + std::max(player.vspd, released_rise)) / 2;
}

void steer_in_air(obj_player& player, double top_speed, double drag) {
    const int side = player.xaxis();
    player.face(side);
    // Steering in the air uses the full acceleration of 0.2. With no direction held, the speed
    // fades only by `drag`, which is 0.1 in a jump and 0.025 in a spin.
    const bool grip = side != 0 || player.grounded;
    player.hspd = approach(player.hspd, top_speed * side, grip ? mech_accel : drag);
}

bool touch_down(obj_player& player) {
    if (!player.on_ground()) return false;
    player.grounded = true;
    // `air` stays set here, so that the next tick of scr_plr_ground() runs land() once.
    player.move_state = scr_plr_ground;
    return true;
}

}  // namespace

void scr_plr_ground(obj_player& player) {
    // land() may set the idle pose, so it comes before the footsteps and the walk animation, which
    // both read the sprite.
    if (player.air) land(player);
    sound_footsteps(player);
    animate_walk(player);
    if (player.key_jump) {
        jump(player);
    } else if (scr_plr_dash(player)) {
        return;
    }
    apply_ground_gravity(player);
    walk(player);
    if (!player.on_ground()) walk_off_edge(player);
    if (player.key_dismount) request_dismount(player);
}

void scr_plr_jump(obj_player& player) {
    player.air = true;
    player.frame_speed = 0;
    jump_in_air(player);
    if (scr_plr_dash(player)) return;

    if (player.vspd < 0) {
        cut_jump(player);
        // The apex frame shows once the rise is slower than 1, judged after cut_jump() has had its
        // effect.
        if (player.vspd > apex_rise) player.frame = apex_frame;
    } else {
        player.frame = falling_frame;
    }
    apply_gravity(player, fastest_rise, fastest_fall);
    steer_in_air(player, mech_movespd, mech_air_drag);
    limit_speed(player);
    if (touch_down(player)) player.pose(spr_player_C, player.frame_speed);
}

void scr_plr_djump(obj_player& player) {
    player.air = true;
    player.sprite = spr_mech_djump;
    player.frame_speed = approach(player.frame_speed, 1, spin_whirl_decay);
    if (scr_plr_dash(player)) return;

    if (count_down(player.spin_particle_timer)) {
        player.spin_particle_timer = spin_trail_gap;
        player.spawn<obj_spin_trail>().x_scale = player.x_scale;
    }
    // During a spin bounce the rise is not cut, even with the jump button up.
    if (player.spin_bounce.left() <= 0) cut_jump(player);
    // A spin falls at no more than 8, where a plain jump may reach 30.
    apply_gravity(player, spin_top_vspd, spin_top_vspd);
    // limit_speed() is not called here, since it would clamp the spin's own top speed to the
    // walking 2.5.
    steer_in_air(player, spin_movespd, spin_drag);
    if (touch_down(player)) player.sprite = spr_player_idle;
}
