// The pod's fall and its saw: from the hover it drops, bounces about the room until it comes to
// rest on the floor, chases the player with its saw, then folds it and climbs back to the hover
// point.

#include <cmath>

#include "bosses/gary/pod_moves.h"
#include "core/effects.h"
#include "core/engine_sound.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/bosses/gary_pod.h"
#include "sprites/bosses/gary_pod.h"
#include "world/wall.h"

using namespace garypod;

namespace {

constexpr double desperate_share = 1.5;  // Below hp_max over this, the crusher and the gun join in.

constexpr int saw_after = 300;     // The fall bounces at least this long before the saw comes out.
constexpr double pod_floor = 154;  // The hull's centre when it rests on the floor.
constexpr double gravity = 0.2;
constexpr double bounce_share = 0.95;
constexpr double rising_probe = 12;

constexpr double saw_top_speed = 4;
constexpr double saw_acc = 0.1;
constexpr double saw_behind = 24;  // It chases a point this far behind the player's back.

bool desperate(const Gary& gary) {
    return gary.hp < gary.hp_max / desperate_share;
}

void bounce_sound(Gary& gary) {
    gary.game().play_sound(snd_gary_podbounce, loud);
    shake_screen(gary.game(), bounce_shake);
}

// ---- The bouncing fall ----

void fall_sideways(Gary& gary, obj_boss_gary_pod& pod) {
    if (!pod.blocked(gary.hspd)) {
        pod.x += gary.hspd;
        gary.x += gary.hspd;
    } else {
        bounce_sound(gary);
        gary.hspd = -gary.hspd;
    }
}

void rise(Gary& gary, obj_boss_gary_pod& pod) {
    const double probe_y = gary.y + gary.vspd - rising_probe;
    if (!pod.touching_at<obj_wall>({pod.x, probe_y})) {
        pod.y += gary.vspd;
        follow_pod(gary);
        gary.vspd += gravity;
    } else {
        bounce_sound(gary);
        gary.vspd *= -bounce_share;
    }
}

void drop(Gary& gary, obj_boss_gary_pod& pod) {
    if (!pod.blocked(0, gary.vspd)) {
        pod.y += gary.vspd;
        follow_pod(gary);
        gary.vspd += gravity;
        return;
    }
    for (int step = 0; step < most_rise && !pod.blocked(0, 1); ++step) pod.y += 1;
    bounce_sound(gary);
    follow_pod(gary);
    gary.vspd *= -bounce_share;
    if (gary.shoot_timer == 0) {
        pod.y = pod_floor;
        follow_pod(gary);
        gary.vspd = 0;
    }
}

void unfold_saw(Gary& gary, obj_boss_gary_pod& pod) {
    Game& game = gary.game();
    gary.hp_lost_this_state = 0;
    if (!game.audio.playing(gary.sawsound)) gary.sawsound = game.loop_sound(snd_gary_saw, loud);
    pod.sprite = spr_gary_pod_transform_buzz;
    pod.iindex = 0;
    pod.mask = spr_gary_pod_empty;
    for (int step = 0; step < most_rise && pod.blocked(); ++step) pod.y -= 1;
    follow_pod(gary);
    gary.state = garypod_state_buzz;
}

}  // namespace

namespace garypod {

/// From where it is, the fall goes on with the speed it had.
void begin_fall(Gary& gary) {
    gary.muzzle_l = gary.muzzle_r = -1;
    const Vec2 moved = this_ticks_move(gary);
    gary.hspd = moved.x;
    gary.vspd = moved.y;
    pod_of(gary).mask = spr_gary_pod_empty;
    gary.shoot_timer = saw_after;
    gary.state = garypod_transform_buzz;
}

}  // namespace garypod

void garypod_transform_buzz(Gary& gary) {
    garypod_enginesound_mod(gary, gary.enginesound);
    auto& pod = pod_of(gary);
    if (gary.shoot_timer > 0) --gary.shoot_timer;
    fall_sideways(gary, pod);
    if (gary.vspd < 0) {
        rise(gary, pod);
    } else if (gary.vspd > 0) {
        drop(gary, pod);
    } else if (same(pod.y, pod_floor)) {
        unfold_saw(gary, pod);
    } else {
        gary.vspd += gravity;
    }
}

void garypod_state_buzz(Gary& gary) {
    garypod_enginesound_mod(gary, gary.enginesound);
    auto& pod = pod_of(gary);
    if (pod.sprite == spr_gary_pod_transform_buzz) {
        if (!played_out(pod)) return;
        pod.sprite = spr_gary_pod_buzz_idle;
        pod.iindex = 0;
        gary.hspd = 0;
    }
    if (!pod.blocked(gary.hspd)) {
        pod.x += gary.hspd;
        gary.x += gary.hspd;
        if (const auto* player = gary.game().first<obj_player>()) {
            const double chased = player->x - saw_behind * player->facing - pod.x;
            gary.hspd = approach(gary.hspd, saw_top_speed * sign(chased), saw_acc);
        }
    } else {
        gary.hspd *= -0.5;
        shake_screen(gary.game(), bounce_shake);
    }
    track_hits(gary);
    if (gary.hp_lost_this_state < loss_per_attack) return;

    gary.hp_lost_this_state = 0;
    gary.game().audio.stop(gary.sawsound);
    pod.sprite = spr_gary_pod_transform_buzz;
    pod.iindex = pod.last_frame() - fold_rate;
    pod.frame_speed = -pod.frame_speed;
    gary.vspd = 0;
    gary.hspd = 0;
    gary.state = garypod_transform_gun;
}

void garypod_transform_gun(Gary& gary) {
    constexpr double fly_speed = 2;
    constexpr double fly_acc = 0.05;
    constexpr double climb_speed = 3;
    constexpr double steam_until = 1;
    constexpr double steam_spread = 48;
    garypod_enginesound_mod(gary, gary.enginesound);
    auto& pod = pod_of(gary);
    if (pod.sprite == spr_gary_pod_transform_buzz) {
        // A backward advance stops at 0, and that counts as folded.
        if (pod.iindex > 0) return;
        pod.frame_speed = -pod.frame_speed;
        pod.sprite = spr_gary_pod_idle;
        pod.iindex = 0;
    }
    gary.hspd = approach(gary.hspd, fly_speed, fly_acc);
    pod.x = approach(pod.x, gary.x_hover, gary.hspd);
    if (gary.vspd < steam_until && is_multiple_of(gary.vspd, 0.1)) {
        pod.spawn<obj_steam_cloud>({gary.random().real(0, steam_spread) - steam_spread / 2, 24});
    }
    gary.vspd = approach(gary.vspd, climb_speed, fly_acc);
    pod.y = approach(pod.y, gary.y_hover + seat_above_pod, gary.vspd);
    follow_pod(gary);
    if (!same(gary.x, gary.x_hover) || !same(gary.y, gary.y_hover)) return;

    random_sweep_start(gary);
    gary.hp_lost_this_state = 0;
    if (!desperate(gary)) {
        gary.shoot_timer = gary.shoot_timer_max;
        gary.state = garypod_state_state_idle;
    } else if (gary.random().one_in(2) && gary.crusher) {
        begin_crusher(gary);
    } else {
        begin_machine_gun(gary);
    }
}
