/*
 * Moves and ends the shots of the submarine fight, and plays the spark a shell leaves on a wall.
 * Each enemy's create() calls the obj_enemy version first and then sets its own hp, contact and
 * animation fields; after that tick() steers by the speeds and fuses held in fields. A life ends
 * in pop(), in blow_up() or in a plain remove(), and an ending partway through a tick returns at
 * once, so nothing later moves or beeps a removed object.
 */
#include "bosses/submarine/projectiles.h"

#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/bosses/submarine.h"
#include "sounds/common.h"
#include "sounds/enemies/homing_rocket.h"
#include "sounds/enemies/pufferfish.h"
#include "sounds/player/weapons.h"
#include "sprites/bosses/submarine.h"
#include "world/wall.h"

namespace {

constexpr double spark_speed = 0.3;  // Frames a frame.
constexpr double shell_spin = 0.25;

constexpr double rocket_turn = 2;  // Degrees a tick.
constexpr double rocket_thrust = 0.05;
constexpr double rocket_ways = 45;  // It points in eight directions.
constexpr double rocket_tail = 8;
constexpr int rocket_puff_gap = 10;

constexpr double mine_drift_until = 144;  // Mines come to rest just left of this x.
constexpr double mine_lamp_lit = 1.98;
constexpr double mine_lamp_fading = 0.4;
constexpr int mine_beep_share = 10;  // The gap between beeps is about this share of the fuse.
constexpr double spike_ring_radius = 24;
constexpr int pop_bubbles = 4;
constexpr int bubble_scatter = 4;

constexpr double grenade_frames_per_speed = 0.25;
constexpr double seg_grenade_straightening = 0.15;  // Degrees a tick, toward the left.

/// A bubble near a point, tumbling up.
template <class Bubble>
void release_bubble(const GameObject& source) {
    platform::Random& random = source.random();
    auto& bubble = source.spawn<Bubble>(scatter(random, bubble_scatter));
    bubble.hspd = random.real(-1, 1);
    bubble.vspd = random.real(0, 1.5);
}

template <class Bubble>
void pop(obj_enemy& projectile) {
    for (int bubble = 0; bubble < pop_bubbles; ++bubble) release_bubble<Bubble>(projectile);
    projectile.remove();
}

/// The quiet end of a shot-down rocket or shield grenade: an unseen blast that still hurts.
void blow_up(obj_enemy& projectile) {
    projectile.spawn<obj_splosion>();
    projectile.spawn<obj_water_bubble>();
    projectile.spawn<obj_shakesmall2>();
    // The rocket still uses game() and random() after this call, so remove() has to leave the
    // object alive until its tick returns.
    projectile.remove();
}

// The gap is tested first because a remainder by 0 is undefined. A fuse of 0 beeps at every gap
// above 0.
bool beeps_now(int fuse, int gap) {
    return gap > 0 && fuse % gap == 0;
}

}  // namespace

// ---- Shell ----

void obj_boss2_bullet::create() {
    obj_enemy::create();
    hp = 2;
    destroyontouch = true;
    hide = false;
    frame_speed = shell_spin;
}

// The wall is tested before the move, so a shell that moves into one bursts on its next tick,
// where it touched.
void obj_boss2_bullet::tick() {
    if (touching<obj_wall>()) {
        game().create<testobj_bulimp>(position());
        remove();
        return;
    }
    x += hspd;
    if (x < 0) remove();
}

void testobj_bulimp::create() {
    depth = -1;
}

void testobj_bulimp::step() {
    // The step is added before the test, so a starting 0 does not end it. Four frames at 0.3 a
    // step would take 40 steps, three rounds, before the sum of 12 lands on a multiple.
    iindex = wrap(iindex + spark_speed, 0, frame_count());
    // The counter is back at 0 once the frames played are a whole number of rounds.
    if (is_multiple_of(iindex, frame_count())) remove();
}

// ---- Rocket ----

void obj_boss2_rocket::create() {
    obj_enemy::create();
    stuntimer = 1;
    frame_speed = 0.3;
    destroyontouch = true;
    hide = false;
    rotation = actualdir;
    game().play_sound(snd_rocket, 5, {0.9, 1.1});
    hum = game().loop_sound(snd_guardian_missile_hum, 5);
}

void obj_boss2_rocket::tick() {
    animate_actor();
    if (const auto* player = game().first<obj_player>()) {
        // With no player the last targetdir stands. The turn works on plain numbers, so going from
        // 10 to 350 leads up through 180 and not back across 0.
        targetdir = approach(targetdir, direction(position(), player->position()), rocket_turn);
    }
    // Turning down from 180 at 2 a tick, the rocket still points to 180 until targetdir reaches
    // 156 on the twelfth tick, then snaps to 135.
    actualdir = mround(targetdir, rocket_ways);
    rotation = actualdir;
    const Vec2 cruise = along(actualdir, spd);
    // Each axis eases toward the new course by itself, so after a snap the rocket keeps sliding
    // the old way for a while.
    hspd = approach(hspd, cruise.x, rocket_thrust);
    vspd = approach(vspd, cruise.y, rocket_thrust);

    if (touching<obj_wall>() || touching<obj_player>() || touching<obj_bullet_sm>()) {
        spawn<obj_rocketboom>();
        remove();
        return;
    }
    move_by({hspd, vspd});

    if (count_down(cloud_timer)) {
        cloud_timer = rocket_puff_gap;
        spawn<obj_water_bubble>(along(rotation, -rocket_tail)).depth = depth + 1;
    }
    // A counted hit lit the fuse: it goes off on the second tick after.
    if (stun_countdown.tick()) {
        blow_up(*this);
        game().play_sound(GrenadeExplode, 100, {0.5, 0.6});
        const Voice layer = game().play_sound(GrenadeBlowup_Layer2, 100, {0.4, 0.6});
        game().audio.fade(layer, random().real(0.5, 0.6), 3);
    }
}

void obj_boss2_rocket::on_remove() {
    game().audio.stop(hum);
    obj_enemy::on_remove();
}

// ---- Mine ----

void obj_boss2_mine::create() {
    obj_enemy::create();
    hp = 5;
    stuntimer = 2;
    destroyontouch = true;
    hide = false;
    stun_state = enemy_state_stun_sprite_override;
}

void obj_boss2_mine::tick() {
    // Tested before the countdown, and only for exactly 0: a fuse of 180 reaches 0 on tick 180 and
    // bursts on tick 181.
    if (tick_timer == 0) {
        fire_spike_ring(*this, spike_ring_radius);
        game().restart_sound(snd_pufferfish_shoot, 100);
        pop<obj_water_bubble_catbreath>(*this);
        return;
    }
    --tick_timer;

    // Braking from -0.75 at 0.025 a tick takes 30 ticks, so the mine glides about 11 pixels past
    // the mark.
    hspd = approach(hspd, x > mine_drift_until ? target_spd : 0, accel);
    move_by({hspd, vspd});

    if (iindex > 0) iindex = approach(iindex, 0, mine_lamp_fading);
    if (beeps_now(tick_timer, tick_timer_mod_value)) {
        iindex = mine_lamp_lit;
        release_bubble<obj_water_bubble_catbreath>(*this);
        game().play_sound(snd_boss2_TimerBeep, 5);
        // The gap changes only at a beep: at 171 it becomes 171 / 10 + 1 = 18, so the next beep
        // falls on 162, where it becomes 17. The + 1 keeps it above 0 at the end; from 8 down the
        // mine beeps on every tick.
        tick_timer_mod_value = tick_timer / mine_beep_share + 1;
    }
    if (stunned()) state(*this);
}

// ---- Claw grenade ----

void obj_boss2_claw_grenade::create() {
    obj_enemy::create();
    hp = 1;
    destroyontouch = true;
    hide = false;
}

void obj_boss2_claw_grenade::tick() {
    const Vec2 speed = along(dir, spd);
    // From 2 at 0.025 a tick, spd reaches 0 on tick 80, which pops the grenade without a move,
    // about 81 pixels from its start.
    spd = approach(spd, target_spd, accel);
    if (same(spd, 0)) {
        pop<obj_water_bubble_catbreath>(*this);
        return;
    }
    move_by(speed);
    frame_speed = spd * grenade_frames_per_speed;
}

// ---- Shield grenade ----

void obj_boss2_seg_grenade::create() {
    obj_enemy::create();
    hp = 1;
    stuntimer = 1;
    destroyontouch = true;
    hide = false;
    frame_speed = 0;
}

void obj_boss2_seg_grenade::tick() {
    const Vec2 speed = along(dir, spd);
    spd = approach(spd, target_spd, accel);
    dir = approach(dir, 180, seg_grenade_straightening);

    // The fuse stands still during the glide, and 120 % 13 is not 0, so at the default the grenade
    // is silent until it stops. The gap follows the fuse on every tick here: the first beep falls
    // at 90, then 81 and 72.
    if (soundflag && beeps_now(tick_timer, tick_timer / mine_beep_share + 1)) {
        game().play_sound(snd_boss2_TimerBeep, 5);
    }
    if (same(spd, 0)) {
        // The fuse runs only at rest and must pass below 0: 120 pops on the 121st resting tick.
        if (--tick_timer < 0) {
            pop<obj_water_bubble>(*this);
            return;
        }
    } else {
        move_by(speed);
    }
    if (touching<obj_wall>()) {
        spawn<obj_water_bubble>();
        remove();
        return;
    }
    if (stun_countdown.tick()) {
        blow_up(*this);
        game().play_sound(snd_guardian_hitsound, 100, {1, 1.6});
    }
}

void obj_boss2_seg_grenade::on_remove() {
    // A quiet removal, marked by c_destroy, silences the ending even when endsound is set.
    if (endsound && !c_destroy) game().play_sound(snd_boss2_ShieldNodeDestroy, 5);
    obj_enemy::on_remove();
}

void add_submarine_projectiles(Catalogue& catalogue) {
    catalogue.object<obj_boss2_bullet, obj_enemy>("obj_boss2_bullet");
    catalogue.object<testobj_bulimp, ACTOR>("testobj_bulimp");
    catalogue.object<obj_boss2_rocket, obj_enemy>("obj_boss2_rocket");
    catalogue.object<obj_boss2_mine, obj_enemy>("obj_boss2_mine");
    catalogue.object<obj_boss2_claw_grenade, obj_enemy>("obj_boss2_claw_grenade");
    catalogue.object<obj_boss2_seg_grenade, obj_enemy>("obj_boss2_seg_grenade");
}
