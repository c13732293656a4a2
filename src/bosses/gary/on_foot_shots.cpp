// What the copy fires and throws: his pistol's rounds and their flash, and the grenade that
// bounces about the room and bursts into flames on the floor.

#include <cmath>

#include "bosses/gary/on_foot.h"
#include "core/countdown.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/bomb.h"
#include "sounds/common.h"
#include "sounds/player/weapons.h"
#include "world/movement.h"

namespace {

using Gary = obj_boss_gary;

constexpr double grenade_speed = 4;
constexpr double grenade_lift = 2;
constexpr int grenade_turn_every = 15;
constexpr double grenade_blink = 0.25;
constexpr double grenade_floor_bounce = -0.5;
constexpr double burst_below = 10;
constexpr int burst_shake = 15;
constexpr double burst_gain = 0.8;
constexpr double burst_fade_ms = 70;
constexpr double flame_spread = 1;

constexpr int loud = 100;

// Does nothing: the grenade's own tick() moves it, and this just gives it a state to start in.
void boss_state_waiting(Gary& /*gary*/) {}

}  // namespace

void obj_gary_bullet::create() {
    obj_enemy::create();
    hide = false;
    destroyontouch = true;
    frame_speed = 0.5;
    game().play_sound(snd_shot, 5, {0.9, 1.1});
}

// Each axis is tested before the bullet moves along it, x first and then y from the new x, so it
// does not enter a wall. The impact is placed where the blocked step would have ended.
void obj_gary_bullet::tick() {
    const Vec2 step = along(dir, spd);
    rotation = dir;
    animate_actor();
    if (blocked(step.x, 0)) {
        game().create<obj_bulimp_sm>({x + step.x, y});
        remove();
        return;
    }
    x += step.x;
    if (blocked(0, step.y)) {
        game().create<obj_bulimp_sm>({x, y + step.y});
        remove();
        return;
    }
    y += step.y;
}

void obj_gary_bullet::draw() {
    // Rounded for drawing alone; x and y keep their fractions, so slanted flight stays true.
    graphics().sprite(sprite, iindex, {std::round(x), std::round(y)}, look());
}

void obj_gary_grenade::create() {
    obj_enemy::create();
    hide = false;
    frame_speed = grenade_blink;
    stun_state = enemy_state_stun_invul;
    start_in(boss_state_waiting);
}

void obj_gary_grenade::tick() {
    // The thrower sets dir after create() has run, so the speed is worked out on the first tick. A
    // level throw to the right starts at 4 across and 2 upward.
    if (!has_set_motion) {
        const Vec2 throw_at = along(dir, grenade_speed);
        hspd = throw_at.x;
        vspd = throw_at.y - grenade_lift;
        has_set_motion = true;
    }
    if (count_down(spin_timer)) {  // A quarter turn every 16 ticks.
        spin_timer = grenade_turn_every;
        rotation = wrap(rotation + 90, 0, 360);
    }
    // Read before the move, so the grenade bursts on a tick that began on the floor. One that uses
    // up its last bounce on a wall in mid-air still falls first.
    grounded = on_ground();
    if (!grounded) vspd += grav;
    if (move_or_bounce_x(*this, hspd)) --bounces;
    if (move_or_bounce_y(*this, vspd, -grenade_floor_bounce)) --bounces;
    if (bounces > 0 || !grounded) return;

    // The game and the place are taken before remove(), so nothing after it reads the grenade
    // itself.
    Game& here = game();
    const Vec2 at = position();
    remove();
    here.create<obj_grenade_explosion>(at + Vec2{0, burst_below});
    const Voice bang = here.play_sound(snd_rocket_explosion, loud, 0.6);
    here.audio.fade(bang, burst_gain, burst_fade_ms);
    shake_screen(here, burst_shake);
    // Two flames start from the same point and run apart, one each way.
    for (const double way : {-flame_spread, flame_spread}) {
        here.create<obj_bombflame>(at).hspd = way;
    }
}

void obj_gary_muzzle::create() {
    frame_speed = 0.5;
}

void obj_gary_muzzle::tick() {
    if (animate_actor()) remove();
}
