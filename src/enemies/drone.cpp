/*
 * Flies a drone that patrols level until the player is below it or it has lost health, then brakes
 * while its siren sounds, and then chases. The chase adds a small push toward the player each tick
 * instead of setting a speed, so the drone carries momentum and can overshoot. Other enemies and
 * walls throw it back, softly on patrol and harder in the chase. Without a player the chase falls
 * back to patrol.
 */
#include "enemies/drone.h"

#include <utility>

#include "player/services.h"
#include "sounds/enemies/drone.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/drone.h"

namespace {

constexpr double rotor_speed = 0.2;
constexpr double acc = 0.02;
constexpr double top_spd_idle = 1;
constexpr double top_spd_alert = 2;  // Only the engine's pitch knows it: the chase has no limit.
constexpr double idling_pitch = 0.75;
constexpr double sight_depth = 320;
constexpr double siren_drag = 0.9;
constexpr double soft_bounce = 0.25;
constexpr double hard_bounce = 0.5;
constexpr double enemy_rebound = 3;
constexpr double knock_back = 0.5;
constexpr double headroom = 8;

bool sees_player_below(const obj_drone& drone) {
    // The searched area is as wide as the drone and runs from its own height to 320 pixels below.
    const Box box = drone.bounds();
    return sees_player_in(drone, Vec2(box.left, drone.y), Vec2(box.right, drone.y + sight_depth));
}

// Looks one step ahead at the current speed, so it must be asked before the drone moves. With
// enemy_bounce off it finds nobody.
const obj_enemy* enemy_in_the_way(const obj_drone& drone) {
    return drone.enemy_bounce ? drone.touching<obj_enemy>(drone.hspd, drone.vspd) : nullptr;
}

void fly_across(obj_drone& drone, double bounce) {
    if (move_or_bounce_x(drone, drone.hspd, bounce)) drone.turn();
}

void fly_up_or_down(obj_drone& drone, double bounce) {
    move_or_bounce_y(drone, drone.vspd, bounce);
    // Measured from the view, so the limit moves with it. The speed is made to point down,
    // whatever it was, or the drone would press against the limit. Patrol never comes through
    // here.
    const double ceiling = drone.game().view().y + headroom;
    if (!drone.no_screen_exit || drone.y > ceiling) return;
    drone.y = ceiling;
    drone.vspd = std::abs(drone.vspd);
}

void drone_state_idle(obj_drone& drone) {
    drone.sprite = spr_drone_idle;
    drone.frame_speed = rotor_speed;
    drone.hspd = approach(drone.hspd, top_spd_idle * drone.facing(), acc);
    drone.vspd = 0;
    // This only changes the state; the rest of the patrol tick still runs. Comparing hp with
    // hp_max lets a hit from any side raise the alarm.
    if (sees_player_below(drone) || drone.hp != drone.hp_max) process_drone_piss_off(drone);

    if (enemy_in_the_way(drone)) {
        drone.turn();
        drone.hspd *= -soft_bounce;
    }
    fly_across(drone, soft_bounce);
    drone.animate_actor();
}

void push(obj_drone& drone, Vec2 speed) {
    drone.hspd += speed.x;
    drone.vspd += speed.y;
}

void drone_state_pursuit(obj_drone& drone) {
    const auto* player = drone.game().first<obj_player>();
    if (!player) {
        drone.state = drone_state_idle;
        drone.flying_audio.stop();
        return;
    }

    push(drone, along(direction(drone.position(), player->position()), acc));
    drone.flying_audio.set_pitch(std::hypot(drone.hspd, drone.vspd) / top_spd_alert + idling_pitch);
    drone.flying_audio.fade_with_distance(drone, 1);
    if (sign(drone.vspd) != 0) drone.sprite = drone.vspd > 0 ? spr_drone_down : spr_drone_up;
    drone.face(drone.hspd);

    if (const auto* other = enemy_in_the_way(drone)) {
        // The old speed is discarded, so the drone leaves at 3 pixels a tick, directly away from
        // the other, however fast it came in.
        drone.hspd = drone.vspd = 0;
        push(drone, along(direction(other->position(), drone.position()), enemy_rebound));
    }
    fly_across(drone, hard_bounce);
    fly_up_or_down(drone, hard_bounce);
    drone.animate_actor();
}

void drone_state_pissed(obj_drone& drone) {
    // Ten ticks of this leave about 35% of the speed, so the chase starts nearly from rest.
    drone.hspd *= siren_drag;
    drone.vspd *= siren_drag;
    drone.play(spr_drone_pissed, rotor_speed);
    if (drone.on_last_frame()) {
        drone.state = drone_state_pursuit;
        if (!drone.flying_audio.was_started()) {
            drone.flying_audio.start(drone.game(), snd_drone_fly, 10);
        }
    }
    fly_across(drone, soft_bounce);
    fly_up_or_down(drone, soft_bounce);
}

// Replaces the speed instead of adding to it, and clears the knock so that it works once.
// enemy_take_damage stores just a sign, so a hit to the right gives 0.5; a zero leaves that axis
// alone.
void take_knock(double& hurt, double& speed) {
    if (hurt != 0) speed = std::exchange(hurt, 0) * knock_back;
}

}  // namespace

void process_drone_piss_off(obj_drone& drone) {
    drone.show(spr_drone_pissed, rotor_speed);
    drone.state = drone_state_pissed;
    drone.game().play_sound(snd_drone_siren, 10, {0.9, 1.1});
}

void obj_drone::create() {
    obj_enemy::create();
    start_in(drone_state_idle);
    hp = hp_max = 3;
    stun_sprite = spr_drone_stun;
    gibs_sprite = spr_drone_gibs;
    hitsound = snd_drone_hit;
}

void obj_drone::tick() {
    obj_enemy::tick();
    // The knock waits until the stun has run out.
    if (stun_countdown.left() != 0) return;
    take_knock(hurt_hspd, hspd);
    take_knock(hurt_vspd, vspd);
}

void add_drone(Catalogue& catalogue) {
    catalogue.object<obj_drone, obj_enemy>("obj_drone");
}
