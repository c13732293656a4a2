/*
 * Drives an enemy through a ring of state functions: it walks until a timer runs out, leaps, slows
 * its fall with a rotor, closes on landing and walks again. The walking, airborne and landing
 * states set stun_state as they run, so what a hit does depends on the state it lands in. In the
 * air, helicopter_active chooses between coasting and the rotor, and either one acts before fall
 * applies gravity.
 */
#include "sprites/enemies/helijumper.h"

#include <utility>

#include "enemies/behaviour.h"
#include "sounds/enemies/helijumper.h"
#include "sounds/enemies/trashcan.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr double walk_speed = 0.5;
constexpr int walk_time = 120;
constexpr int crouch_time = 10;
constexpr double grav = 0.2;
constexpr double jump_height = -4;
// Stronger than grav by 0.05 a tick, so a running rotor cancels a fall of 1.25 in about 25 ticks
// and lifts for the rest of its 70.
constexpr double helicopter_force = -0.25;
constexpr double helicopter_threshold = 1.25;  // The falling speed that starts the rotor.
constexpr int helicopter_time_max = 70;

/// A seedling that hides under its pot. It is hurt only in the air, with the pot split open.
struct obj_helijumper : MovingEnemy {
    int walk_timer = walk_time;
    int helicopter_time = helicopter_time_max;
    bool helicopter_active = false;
    bool has_used_helicopter = false;

    void create() override;
};

void helijumper_state_walk(obj_helijumper& jumper);

void move(obj_helijumper& jumper) {
    if (jumper.move_and_stop()) jumper.turn();
}

void helijumper_state_land(obj_helijumper& jumper) {
    jumper.stun_state = enemy_state_stun_invul;
    jumper.play(spr_helijumper_close, pose_speed);
    if (!animation_ending(jumper)) return;
    jumper.show(spr_helijumper_walk, pose_speed);
    // Refuelled here and not in leap, so a single jump can't have a second full burst.
    jumper.helicopter_time = helicopter_time_max;
    jumper.walk_timer = walk_time;
    jumper.state = helijumper_state_walk;
}

// ---- In the air ----

void hold_open(obj_helijumper& jumper) {
    jumper.show(spr_helijumper_open, 0);
    jumper.iindex = jumper.last_frame();
}

void coast(obj_helijumper& jumper) {
    jumper.animate_actor();
    if (jumper.on_last_frame()) hold_open(jumper);
    if (jumper.vspd < helicopter_threshold) return;

    jumper.helicopter_active = true;
    // In the last fall a spent rotor starts again whenever the speed reaches the threshold. The
    // flag keeps the rev sound to the first start of a leap.
    if (!std::exchange(jumper.has_used_helicopter, true)) {
        jumper.game().play_sound(snd_helijumper_rev, 5);
    }
}

/// A spent rotor still gives one push before it stops, which brakes the last fall.
void spin_rotor(obj_helijumper& jumper) {
    jumper.play(spr_helijumper_fly, pose_speed);
    jumper.vspd += helicopter_force;
    if (!count_down(jumper.helicopter_time)) return;
    jumper.helicopter_active = false;
    hold_open(jumper);
}

void helijumper_state_jump(obj_helijumper& jumper) {
    jumper.stun_state = enemy_state_stun;
    if (jumper.helicopter_active) {
        spin_rotor(jumper);
    } else {
        coast(jumper);
    }

    if (jumper.fall(grav)) {
        jumper.show(spr_helijumper_close, pose_speed);
        jumper.game().play_sound(snd_trashcan_close, 5);
        jumper.state = helijumper_state_land;
    }
    move(jumper);
}

// ---- On foot ----

void leap(obj_helijumper& jumper) {
    jumper.vspd = jump_height;
    jumper.show(spr_helijumper_open, pose_speed);
    jumper.has_used_helicopter = jumper.helicopter_active = false;
    jumper.game().play_sound(snd_trashcan_open, 5);
    jumper.state = helijumper_state_jump;
}

void stride(obj_helijumper& jumper) {
    // Set before the timer is read: the crouch has stopped the walk, but the tick that leaps gets
    // its speed back and carries 0.5 into the air.
    jumper.hspd = walk_speed * jumper.facing();
    if (count_down(jumper.walk_timer)) {
        leap(jumper);
    } else if (jumper.walk_timer < crouch_time) {
        jumper.hspd = 0;
        jumper.show(spr_helijumper_open, pose_speed);
    }
}

void helijumper_state_walk(obj_helijumper& jumper) {
    jumper.stun_state = enemy_state_stun_invul;
    const bool grounded = jumper.fall(grav);
    jumper.play(spr_helijumper_walk, grounded ? pose_speed : 0);
    // The timer runs on the ground alone, so time spent falling puts the leap off.
    if (grounded) stride(jumper);
    move(jumper);
}

void obj_helijumper::create() {
    obj_enemy::create();
    start_in(helijumper_state_walk);
    hp = 7;
    stun_state = enemy_state_stun_invul;
    stun_sprite = spr_helijumper_stun;
    hitsound = snd_helijumper_hit;
}

}  // namespace

void add_helijumper(Catalogue& catalogue) {
    catalogue.object<obj_helijumper, obj_enemy>("obj_helijumper");
}
