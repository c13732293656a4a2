// The cat on foot: on the ground, in the air, on a wall and in water.

#include "sprites/player/cat.h"

#include <algorithm>

#include "core/effects.h"
#include "core/sustained_sounds.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/cat.h"
#include "world/wall.h"

namespace {

constexpr double cat_accel = 0.25;
constexpr double standstill = 0.1;
// Off a treadmill, a speed of 1 with no key held goes 0.6, 0.36, 0.22, 0.13, 0.08; the last is
// under `standstill`, where animate_walk makes it 0.
constexpr double ground_keep = 0.6;  // Of its speed, each tick with no direction held.
constexpr double take_off_keep = 0.8;
constexpr double stride_per_speed = 0.12;
constexpr double lively_frame_speed = 0.25;
constexpr double dusty_speed = 1;
constexpr int turning_frame = 3;

constexpr double air_movespd = obj_player::cat_movespd + obj_player::cat_jumpoffset;
constexpr double cat_air_drag = 0.05;
// Up is negative. Letting go of jump limits the rise to a third of a full jump's speed.
constexpr double released_rise = -obj_player::jumpspeed / 3;
constexpr double fastest_rise = 4;
constexpr double fastest_fall = 12;
constexpr double apex_vspd = 0.5;

constexpr double grab_keep = 0.8;
constexpr double grab_vspd = 0.5;
constexpr double cat_climbspd = 3;
constexpr double cat_jumpspd = 4.5;
constexpr double wall_jump_rise = 0.75 * cat_jumpspd;
constexpr double let_go_push = 0.25;
constexpr double slide_pull = 0.1;
constexpr double fastest_slide = 6;
constexpr double scrabble = 0.4;  // The rise at which the paws move, and their frame speed.
constexpr double slide_base_pitch = 0.65;
constexpr double slide_pitch_per_speed = 0.125;
constexpr double ceiling_bounce = -0.2;

constexpr double movespeed = 0.24;
constexpr double paddle_accel = 0.4 * movespeed;
constexpr double fastest_paddle = 2;
constexpr double stroke_rise = 2;
constexpr double fastest_ascent = 6;
constexpr double fastest_sink = 1;
constexpr double water_keep = 0.98;
constexpr double seabed_keep = 0.9;
constexpr double hop_from_water = 4;
constexpr int breath_after_stroke = 30;
constexpr double climbing_pose_vspd = -0.6;
constexpr double diving_pose_vspd = 0.7;
// Frames for each pixel swum.
constexpr double climbing_beat = 0.5;
constexpr double diving_beat = 0.3;
constexpr double level_beat = 0.2;

void chirp_on_shoot(obj_player& cat) {
    if (cat.key_shoot_pressed) cat.game().play_sound(snd_cat_chirp, 5, {0.9, 1.2});
}

void kick_up_dust(obj_player& cat, Kind dust, int count) {
    create_particles(cat.game(), cat.feet(), dust, count);
}

void animate(obj_player& cat, SpriteId picture, double speed) {
    cat.sprite = picture;
    cat.frame_speed = speed;
}

// ---- On the ground ----

void land(obj_player& cat) {
    // Set again by each airborne tick, so the landing sound and dust come once per landing.
    cat.air = false;
    play_unless_playing(cat.game(), CatLand, 1, {0.9, 1.1});
    kick_up_dust(cat, kind<obj_dust_cloud_land>, cat.random().whole(3, 4));
}

void run_treadmill(obj_player& cat) {
    // It may have one paw on the treadmill and the other on the floor beside it.
    const Box box = cat.bounds();
    cat.on_treadmill = false;
    for (const double paw : {box.left, box.right}) {
        auto* floor = cat.game().at_point<obj_wall>({paw, box.bottom + 1.0});
        if (!floor || !floor->tread(cat.facing)) continue;
        cat.on_treadmill = true;
        // Undoes the speed that walk has just given, so the cat runs in place while its x is drawn
        // towards the treadmill's own by at most 1 a tick.
        cat.hspd = 0;
        cat.x = approach(cat.x, floor->x, 1);
        return;
    }
}

void walk(obj_player& cat) {
    const int side = cat.xaxis();
    if (side == 0) {
        cat.hspd *= cat.grounded ? ground_keep : take_off_keep;
        return;
    }
    cat.face(side);
    cat.hspd = approach(cat.hspd, obj_player::cat_movespd * side, cat_accel);
    run_treadmill(cat);
}

void sound_footsteps(obj_player& cat) {
    const auto shown = static_cast<int>(cat.frame);
    // Frame 1 can be shown for several ticks. Frame 0 arms the step and frame 1 uses it up, so
    // each stride sounds once.
    if (shown == 0) cat.step_due = true;
    if (shown != 1 || !cat.step_due) return;

    cat.step_due = false;
    if (std::abs(cat.hspd) > dusty_speed) kick_up_dust(cat, kind<obj_dust_cloud_walk>, 2);
    const SoundId paw = cat.random().pick(
        {snd_cat_step_1, snd_cat_step_2, snd_cat_step_3, snd_cat_step_4, snd_cat_step_5});
    cat.game().play_sound(paw, 1, {0.9, 1.2});
}

void animate_walk(obj_player& cat) {
    const double speed = std::abs(cat.hspd);
    if (speed > standstill) {
        // The paws keep pace with the ground at 0.12 frames a pixel, but never go slower than the
        // default.
        animate(cat, spr_cat_walk, std::max(cat.default_image_speed, stride_per_speed * speed));
        sound_footsteps(cat);
    } else if (cat.xaxis() == 0) {
        if (!cat.on_treadmill) cat.hspd = 0;
        animate(cat, spr_cat_idle, cat.default_image_speed);
    } else if (cat.on_treadmill) {
        animate(cat, spr_cat_walk, lively_frame_speed);
    } else {
        // Reached while the speed crosses zero: turning right from -0.3 gives -0.05 for one tick,
        // then 0.2 and walking again.
        cat.frame = turning_frame;
    }
}

// ---- In the air ----

void animate_leap(obj_player& cat) {
    if (cat.vspd < -apex_vspd) {
        animate(cat, spr_cat_jump_loop, lively_frame_speed);
    } else if (cat.vspd > apex_vspd) {
        animate(cat, spr_cat_fall_loop, lively_frame_speed);
    } else {
        // Near the top of the leap, a rise faster than 0.25 gives 0 and anything else 1: -0.4
        // gives 0, 0.1 gives 1.
        cat.pose(spr_cat_midjump, 0, cat.vspd < -apex_vspd / 2 ? 0 : 1);
    }
}

void grab_wall(obj_player& cat) {
    cat.move_state = scr_cat_wall;
    cat.sprite = spr_cat_wall;
    cat.mask = spr_cat_wall;
    cat.hspd = 0;
    // A rising cat keeps 0.8 of its speed, -4 becoming -3.2, so a leap carries on up the wall. A
    // fall is caught at 0.5 at most, whatever its speed.
    cat.vspd = std::min(grab_vspd, grab_keep * cat.vspd);
    cat.game().play_sound(CatClimb, 1, {0.6, 1.1});
}

// ---- On a wall ----

void sound_slide(obj_player& cat) {
    auto& audio = cat.game().audio;
    if (cat.vspd <= 0) {
        audio.stop(cat.slide_sfx);
    } else if (audio.playing(cat.slide_sfx)) {
        // The pitch climbs from 0.65 towards 1.4, reached at the fastest slide of 6.
        audio.set_pitch(cat.slide_sfx, slide_base_pitch + slide_pitch_per_speed * cat.vspd);
    } else {
        cat.slide_sfx = cat.game().loop_sound(CatSlide, 100);
    }
}

// Ends the slide loop and puts the idle mask back. Neither scr_cat_jump nor scr_cat_ground sets a
// mask for itself, so without this the cat would go on colliding in its wall shape.
void leave_wall(obj_player& cat, Routine next, SpriteId picture) {
    cat.game().audio.stop(CatSlide);
    cat.move_state = next;
    cat.sprite = picture;
    cat.mask = spr_cat_idle;
}

/// A jump press, or the wall's end. True when the cat has let go.
bool hop_or_let_go(obj_player& cat) {
    // The cat faces the wall it holds, because scr_cat_jump turns it that way before the grab.
    const int wall_side = sign(cat.x_scale);
    const bool wall_ended = !cat.blocked(wall_side, 0);
    if (!cat.key_jump && !wall_ended) return false;

    if (cat.key_jump) {
        kick_up_dust(cat, kind<obj_dust_cloud_land>, 2);
        cat.vspd = -cat_climbspd;
    }
    cat.game().play_sound(CatClimb, 1, {0.8, 1.1});

    // Holding away from the wall makes this a full wall jump, whose -3.375 replaces the -3 set
    // above. Without that, a press only climbs, and the cat lets go just where the wall ends, with
    // a nudge of 0.25.
    if (cat.xaxis() == -wall_side) {
        cat.hspd = -obj_player::cat_movespd * wall_side;
        cat.vspd = -wall_jump_rise;
    } else if (wall_ended) {
        cat.hspd = -let_go_push * wall_side;
    } else {
        return false;
    }
    leave_wall(cat, scr_cat_jump, spr_cat_walk);
    return true;
}

// ---- In water ----

void stroke(obj_player& cat) {
    cat.game().play_sound(CatSwim, 1, {0.5, 1});
    cat.vspd = -stroke_rise;
    // Can only shorten the wait: 50 left becomes 30, while 12 stays 12.
    if (cat.breath_timer.left() > breath_after_stroke) cat.breath_timer.arm(breath_after_stroke);
}

void animate_swim(obj_player& cat) {
    if (cat.vspd < climbing_pose_vspd) {
        animate(cat, spr_cat_swim_up, climbing_beat * -cat.vspd);
    } else if (cat.vspd > diving_pose_vspd) {
        animate(cat, spr_cat_swim_down, diving_beat * cat.vspd);
    } else {
        animate(cat, spr_cat_swim_middle,
                level_beat * std::abs(cat.hspd) + cat.default_image_speed);
    }
}

void paddle(obj_player& cat) {
    const int side = cat.xaxis();
    cat.face(side);
    cat.hspd += paddle_accel * side;
    if (side == 0) cat.hspd *= cat.grounded ? seabed_keep : water_keep;
    // From rest, a held direction adds 0.096 a tick and reaches the limit in 21 ticks. A dash is
    // exempt, or it would be cut to 2 at once.
    if (cat.dashing == 0) cat.hspd = clamp(cat.hspd, -fastest_paddle, fastest_paddle);
}

}  // namespace

void scr_cat_ground(obj_player& player) {
    if (player.air) land(player);
    if (player.key_jump) {
        take_off(player, scr_cat_jump);
        player.sprite = spr_cat_walk;
        player.game().play_sound(CatJump, 1, {0.7, 0.99});
    }
    chirp_on_shoot(player);
    apply_ground_gravity(player);
    walk(player);
    animate_walk(player);
    if (!player.on_ground()) {
        player.grounded = false;
        player.move_state = scr_cat_jump;
        player.sprite = spr_cat_walk;
    }
}

void scr_cat_jump(obj_player& player) {
    player.air = true;
    // Tested on each tick, so letting go at any point of the rise cuts it short; max leaves a fall
    // as it is.
    if (!player.key_jump_held) player.vspd = std::max(player.vspd, released_rise);
    apply_gravity(player, fastest_rise, fastest_fall);
    chirp_on_shoot(player);
    animate_leap(player);
    if (player.on_ground()) {
        player.grounded = true;
        player.move_state = scr_cat_ground;
    }

    const int side = player.xaxis();
    player.face(side);
    // Steering changes the speed by 0.25 a tick, but letting go by only 0.05, so a leap largely
    // keeps its course.
    player.hspd = approach(player.hspd, air_movespd * side, side != 0 ? cat_accel : cat_air_drag);
    // Comes last and so outranks a landing in the same tick; scr_cat_wall then looks for the floor
    // itself.
    if (side != 0 && player.blocked(side, 0)) grab_wall(player);
}

void scr_cat_wall(obj_player& player) {
    if (player.vspd < -scrabble) {
        player.frame_speed = scrabble;
    } else {
        player.frame = player.frame_speed = 0;
    }
    player.vspd = std::min(player.vspd + slide_pull, fastest_slide);
    // Has to come before hop_or_let_go, whose leave_wall stops the loop; after it, a falling cat
    // would start the loop again.
    sound_slide(player);
    chirp_on_shoot(player);
    // The next state is chosen by now, and the floor test below could overwrite it.
    if (hop_or_let_go(player)) return;

    if (player.on_ground()) {
        player.vspd = 0;
        player.grounded = true;
        leave_wall(player, scr_cat_ground, spr_cat_idle);
    } else if (player.vspd < 0 && player.blocked(0, -1)) {
        // A rise of 3 becomes a fall of 0.6.
        player.vspd *= ceiling_bounce;
    }
}

void scr_cat_swim(obj_player& player) {
    player.air = true;
    if (player.key_jump) stroke(player);
    apply_gravity(player, fastest_ascent, fastest_sink, obj_player::grav / 2);
    animate_swim(player);
    paddle(player);
    if (player.touches_water()) return;

    player.move_state = scr_cat_jump;
    player.in_water = false;
    // Replaces the swimming speed, so each exit is the same hop, whichever way the cat left the
    // water.
    player.vspd = -hop_from_water;
    player.spawn<obj_splash>();
}
