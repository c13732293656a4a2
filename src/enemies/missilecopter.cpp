/*
 * Flies an enemy that circles near the player, stops to load, fires a homing rocket and flies on.
 * Control passes from the fly state to load, to shoot and back, and the shot timer runs in the fly
 * state alone. All three states update the engine sound, whose pitch follows the speed. The stun
 * routine is chosen by state as well: loading sets the one that stays in force through the shot.
 */
#include "sprites/enemies/missilecopter.h"

#include "enemies/acting_stun.h"
#include "enemies/behaviour.h"
#include "enemies/homing_rocket.h"
#include "player/services.h"
#include "sounds/enemies/machines.h"
#include "sounds/enemies/missilecopter.h"

namespace {

constexpr double pose_speed = 0.2;
constexpr double load_speed = 0.25;

constexpr double max_spd = 1;
constexpr double thrust = 0.1;
constexpr double bounce = 0.5;
constexpr double target_distance = 96;
constexpr double oval_stretch = 1.5;
constexpr Vec2 below_player{0, 32};  // Its bearing is taken from here, which keeps it overhead.

constexpr int shoot_wait = 240;
constexpr int firing_frame = 3;
constexpr double muzzle_x = 4;
constexpr double recoil = 2;

constexpr double idling_pitch = 0.45;
constexpr double pitch_per_speed = 0.5;
constexpr double pitch_rate = 0.005;
constexpr double nearby_gain = 0.8;

/// A crop duster that keeps its distance and drops homing rockets.
struct obj_missilecopter : MovingEnemy {
    int shoot_timer = shoot_wait;
    EngineSound enginesound;

    void create() override;

    double speed() const { return std::hypot(hspd, vspd); }
};

void missilecopter_state_fly(obj_missilecopter& copter);

void missilecopter_enginesound_mod(obj_missilecopter& copter) {
    if (!copter.game().exists<obj_player>()) return;
    EngineSound& engine = copter.enginesound;
    const double pitch = idling_pitch + pitch_per_speed * copter.speed();
    // Full speed along one axis asks for a pitch of 0.95 against 0.45 at rest. At 0.005 a tick
    // that takes 100 ticks, so the engine lags behind the movement.
    engine.set_pitch(approach(engine.pitch(), pitch, pitch_rate));
    engine.fade_with_distance(copter, nearby_gain);
}

void move(obj_missilecopter& copter) {
    move_or_bounce_x(copter, copter.hspd, bounce);
    move_or_bounce_y(copter, copter.vspd, bounce);
}

void missilecopter_state_shoot(obj_missilecopter& copter) {
    missilecopter_enginesound_mod(copter);
    copter.play(spr_missilecopter_shoot, pose_speed);
    if (copter.on_frame(firing_frame)) {
        copter.spawn<obj_guardian_rocket>({muzzle_x * copter.facing(), 0});
        // Twice max_spd. Nothing in this state slows it, so the copter drifts back until the fly
        // state steers the speed down by 0.1 a tick.
        copter.hspd = -recoil * copter.facing();
    }
    if (animation_ending(copter)) {
        copter.show(spr_missilecopter_fly, pose_speed);
        copter.state = missilecopter_state_fly;
    }
    move(copter);
}

void missilecopter_state_load(obj_missilecopter& copter) {
    missilecopter_enginesound_mod(copter);
    copter.stun_state = gary_state_stun;
    copter.play(spr_missilecopter_load, load_speed);
    // This state doesn't call move either, so the copter hangs still while it loads.
    copter.hspd = copter.vspd = 0;
    if (!animation_ending(copter)) return;
    copter.show(spr_missilecopter_shoot, pose_speed);
    copter.state = missilecopter_state_shoot;
}

void steer(double& speed, double gap) {
    // Aims at full speed whatever the gap, so the copter overshoots its spot and sways about it. A
    // gap of zero leaves the speed as it was.
    if (sign(gap) != 0) speed = approach(speed, max_spd * sign(gap), thrust);
}

/// Toward its own side of an oval round the player.
void hover_near(obj_missilecopter& copter, Vec2 player) {
    // Level with the player and 100 pixels to the right, the bearing from 32 below points slightly
    // up: out is about (91, -29). The goal is then 137 to the right and 29 above, so the copter
    // climbs as it keeps its distance.
    const Vec2 out = along(direction(player + below_player, copter.position()), target_distance);
    steer(copter.hspd, player.x + oval_stretch * out.x - copter.x);
    steer(copter.vspd, player.y + out.y - copter.y);
    copter.face(player.x - copter.x);
    move(copter);
}

void missilecopter_state_fly(obj_missilecopter& copter) {
    missilecopter_enginesound_mod(copter);
    // A hit just as it has fired runs this inside the other stun. Swapping stuns then would let a
    // second hit in, and leave that stun with only itself to return to.
    if (!copter.stunned()) copter.stun_state = enemy_state_stun;
    copter.play(spr_missilecopter_fly, pose_speed * copter.speed());

    const auto* player = copter.game().first<obj_player>();
    // Without a player it neither moves nor counts down to a shot.
    if (!player) return;
    hover_near(copter, player->position());

    if (!count_down(copter.shoot_timer)) return;
    copter.shoot_timer = shoot_wait;
    copter.game().play_sound(snd_missilecopter_reload, 5);
    copter.show(spr_missilecopter_load, load_speed);
    copter.state = missilecopter_state_load;
}

void obj_missilecopter::create() {
    obj_enemy::create();
    start_in(missilecopter_state_fly);
    hp = 14;
    stun_state = gary_state_stun;
    stun_sprite = spr_missilecopter_stun;
    hitsound = snd_missilecopter_hit;
    enginesound.start(game(), snd_drone_fly, 100);
    // Silent until missilecopter_enginesound_mod first sets the gain by distance.
    enginesound.set_gain(0);
}

}  // namespace

void add_missilecopter(Catalogue& catalogue) {
    catalogue.object<obj_missilecopter, obj_enemy>("obj_missilecopter");
}
