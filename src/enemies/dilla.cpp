/*
 * Moves an armadillo through four states: it walks until it sees the player, curls up, hops off as
 * a ball, and uncurls to walk again. Walking off a ledge also makes it a ball, but a braking one.
 * The flag start_slowing carries that difference: an attacking ball rolls without drag until a
 * wall stops it, a braking one comes to rest by itself, and the uncurling state reads the flag to
 * decide whether to turn round. The flag grounded tells a first touch of the floor from rolling.
 */
#include "sprites/enemies/dilla.h"

#include "enemies/behaviour.h"
#include "player/services.h"
#include "sounds/enemies/dilla.h"
#include "world/movement.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr double uncurl_speed = 0.5;
constexpr double spin_per_pixel = 0.1;
constexpr int tucked_frame = 6;

constexpr double walk_spd = 0.5;
constexpr double grav = 0.2;
constexpr Vec2 hop{3, -3};
constexpr double bounce_thresh = 0.5;
constexpr double bounce = 0.5;
constexpr double rolling_drag = 0.02;
constexpr double recoil = 2;
constexpr double skid_drag = 0.05;

constexpr int sight_range = 93;
constexpr int sight_step = 4;
constexpr int lock_room_toughness = 3;

/// An armadillo plated with roof tiles, which bowls itself at the player.
struct obj_dilla : MovingEnemy {
    bool grounded = false;
    bool start_slowing = false;  ///< The ball brakes on the ground.

    void create() override;
    void room_start() override;
};

void dilla_state_walk(obj_dilla& dilla);

void dilla_state_outofball(obj_dilla& dilla) {
    dilla.play(spr_dilla_outof_ball, uncurl_speed);
    // A crash leaves a recoil of 2, which this drag would use up in 40 ticks; whatever is left
    // when the animation ends is dropped.
    dilla.hspd = approach(dilla.hspd, 0, skid_drag);
    move_or_stop_x(dilla, dilla.hspd);
    if (!animation_ending(dilla)) return;

    dilla.state = dilla_state_walk;
    dilla.hspd = dilla.vspd = 0;
    // A ball that was not braking has been stopped by a wall.
    if (!dilla.start_slowing) dilla.turn();
    dilla.start_slowing = false;
}

// ---- The ball ----

void uncurl(obj_dilla& dilla) {
    dilla.state = dilla_state_outofball;
    dilla.iindex = 0;
}

// Bounces each landing at half speed until one comes in at 0.5 or less: 3 goes back up as -1.5,
// while 0.4 settles to 0. A hop begins with grounded still true from walking, which matters: were
// it false, the upward speed would count as a soft landing and be cleared.
void fall_or_bounce(obj_dilla& dilla) {
    if (!dilla.on_ground()) {
        dilla.grounded = false;
        dilla.vspd += grav;
    } else if (!dilla.grounded) {
        dilla.grounded = dilla.vspd <= bounce_thresh;
        dilla.vspd = dilla.grounded ? 0 : -bounce * dilla.vspd;
    }
}

void crash(obj_dilla& dilla) {
    dilla.game().play_sound(snd_dilla_hitwall, 100);
    dilla.hspd = -recoil * dilla.facing();
    dilla.start_slowing = false;
    uncurl(dilla);
}

// A wall met in the air does not end the roll. An attack at 3 comes back at 1.5 and now brakes,
// which takes 75 ticks on the ground at 0.02 a tick.
void rebound(obj_dilla& dilla) {
    dilla.game().play_sound(snd_dilla_bounce, 100);
    dilla.hspd *= -bounce;
    dilla.turn();
    dilla.start_slowing = true;
}

void dilla_state_ball(obj_dilla& dilla) {
    dilla.sprite = spr_dilla_ball;
    dilla.frame_speed = std::abs(dilla.hspd) * spin_per_pixel;
    fall_or_bounce(dilla);
    if (dilla.grounded && dilla.start_slowing) dilla.hspd = approach(dilla.hspd, 0, rolling_drag);

    // Grounded decides between the two endings, so it must be brought up to date by fall_or_bounce
    // first.
    if (close_in_x(dilla, dilla.hspd)) {
        if (dilla.grounded) return crash(dilla);
        rebound(dilla);
    }
    dilla.x += dilla.hspd;
    move_or_stop_y(dilla, dilla.vspd);

    if (dilla.grounded && dilla.hspd == 0) return uncurl(dilla);
    dilla.animate_actor();
}

void dilla_state_enterball(obj_dilla& dilla) {
    dilla.play(spr_dilla_into_ball, pose_speed);
    if (just_left_frame(dilla, 0)) dilla.game().play_sound(snd_dilla_alerted, 100);
    if (just_left_frame(dilla, tucked_frame)) dilla.game().play_sound(snd_dilla_transform, 100);
    if (!animation_ending(dilla)) return;

    dilla.state = dilla_state_ball;
    // The animation plays out on the spot; speed is given only here, at its end.
    dilla.hspd = hop.x * dilla.facing();
    dilla.vspd = hop.y;
    dilla.start_slowing = false;
}

// ---- On foot ----

/// Any other actor in between, a wall or not, hides the player.
bool player_is_first_ahead(const obj_dilla& dilla) {
    if (!sees_player_ahead(dilla, sight_range)) return false;
    const Vec2 eye = dilla.position();
    // The line grows by 4 pixels a time, from 1 to exactly 93, so the first actor it meets is the
    // nearest to within a step. That one alone settles the answer.
    for (int length = 1; length <= sight_range; length += sight_step) {
        const Vec2 end = eye + Vec2(length * dilla.facing(), 0);
        if (const auto* seen = dilla.game().on_line<ACTOR>(eye, end, &dilla)) {
            return seen->is<obj_player>();
        }
    }
    return false;
}

void dilla_state_walk(obj_dilla& dilla) {
    dilla.sprite = spr_dilla_walk;
    dilla.grounded = dilla.on_ground();
    if (!dilla.grounded) {
        // The ball keeps the walking speed of 0.5 from the tick before and, once settled, loses it
        // in 25 ticks.
        dilla.start_slowing = true;
        dilla.state = dilla_state_ball;
        return;
    }

    dilla.vspd = 0;
    if (player_is_first_ahead(dilla)) {
        dilla.hspd = 0;
        dilla.iindex = 0;
        dilla.state = dilla_state_enterball;
        return;
    }

    dilla.hspd = walk_spd * dilla.facing();
    if (move_or_stop_x(dilla, dilla.hspd)) dilla.turn();
    dilla.play(spr_dilla_walk, pose_speed);
    if (just_left_frame(dilla, 0)) dilla.game().play_sound(snd_dilla_walk, 100);
}

void obj_dilla::create() {
    obj_enemy::create();
    start_in(dilla_state_walk);
    hp = 3;
    stun_sprite = spr_dilla_stun;
    hitsound = snd_dilla_hit;
}

void obj_dilla::room_start() {
    // Multiplies what create() has set, so 3 becomes 9.
    if (in_lock_room(game())) hp *= lock_room_toughness;
}

}  // namespace

void add_dilla(Catalogue& catalogue) {
    catalogue.object<obj_dilla, obj_enemy>("obj_dilla");
}
