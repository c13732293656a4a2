/*
 * Steers a slow rocket after the player and ends it in one of two blasts. A tick turns it, tests
 * what it touches, moves it and then checks the fuse: a touch bursts it at once, while a hit goes
 * through detonate. On removal it stops its hum and adds an explosion.
 */
#include "enemies/homing_rocket.h"

#include <cmath>

#include "core/effects.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sounds/enemies/homing_rocket.h"
#include "sounds/player/weapons.h"
#include "sprites/enemies/homing_rocket.h"

namespace {

constexpr double turn_rate = 2;  // Degrees a tick.
constexpr double cruise_speed = 1.2;
constexpr double thrust = 0.05;
constexpr double tail_length = 8;
constexpr int ticks_between_puffs = 10;

void steer(obj_guardian_rocket& rocket, Vec2 target) {
    double wanted = direction(rocket.position(), target);
    // Takes the short way round past 0 degrees. Pointing at 315 with the player at 10, the gap is
    // 305, so wanted becomes 370 and the rocket turns up through 360 and not back down.
    if (std::abs(wanted - rocket.rotation) > 180) wanted += wanted < 180 ? 360 : -360;
    rocket.targetdir = std::fmod(approach(rocket.targetdir, wanted, turn_rate), 360);
    // The fine angle has to stay in targetdir. If the rounded one were fed back, a step of 2
    // degrees would round away and the rocket would never turn.
    rocket.rotation = rocket.actualdir = mround(rocket.targetdir, 45);

    const Vec2 cruise = along(rocket.targetdir, cruise_speed);
    rocket.hspd = approach(rocket.hspd, cruise.x, thrust);
    rocket.vspd = approach(rocket.vspd, cruise.y, thrust);
}

void trail_smoke(obj_guardian_rocket& rocket) {
    if (!count_down(rocket.cloud_timer)) return;
    rocket.cloud_timer = ticks_between_puffs;
    rocket.spawn<obj_dust_cloud_jump>(along(rocket.rotation, -tail_length)).depth =
        rocket.depth + 1;
}

void detonate(obj_guardian_rocket& rocket) {
    rocket.spawn<obj_splosion>();
    rocket.spawn<obj_bubble>();
    rocket.spawn<obj_shakesmall2>();
    rocket.remove();
    play_heavy_explosion(rocket.game());
}

}  // namespace

void obj_guardian_rocket::create() {
    obj_enemy::create();
    destroyontouch = true;
    frame_speed = 0.3;
    rotation = actualdir;
    hitsound = snd_guardian_missile_hit;
    stuntimer = 1;
    game().play_sound(snd_rocket, 5, {0.9, 1.1});
    hum = game().loop_sound(snd_guardian_missile_hum, 5);
}

// Doesn't call obj_enemy::tick, so the animation and the stun countdown are run here. Without a
// player it keeps its last velocity.
void obj_guardian_rocket::tick() {
    animate_actor();
    if (const auto* player = game().first<obj_player>()) steer(*this, player->position());

    if (struck()) {
        remove();
        spawn<obj_rocketboom>();
        return;
    }
    move_by({hspd, vspd});
    trail();
    // The stun that a hit starts is its fuse.
    if (stun_countdown.tick()) detonate(*this);
}

bool obj_guardian_rocket::struck() const {
    return blocked() || touching<obj_player>() || touching<obj_bullet_sm>();
}

void obj_guardian_rocket::trail() {
    trail_smoke(*this);
}

void obj_guardian_rocket::on_remove() {
    // The hum is a loop and would go on sounding after the rocket is gone.
    game().audio.stop(hum);
    spawn<obj_grenade_explosion>();
    obj_enemy::on_remove();
}

void add_homing_rocket(Catalogue& catalogue) {
    catalogue.object<obj_guardian_rocket, obj_enemy>("obj_guardian_rocket");
}
