// What the pod adds once Gary is badly hurt: the crusher it carries over the player and drops, and
// the gun that folds out under the hull and sweeps the floor.

#include <algorithm>
#include <cmath>

#include "bosses/gary/pod_moves.h"
#include "bosses/guardian_bullet.h"
#include "core/engine_sound.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/bosses/guardian.h"
#include "sprites/bosses/gary_pod.h"
#include "world/wall.h"

using namespace garypod;

namespace {

constexpr double crusher_sweep = 110;
constexpr double crusher_height = 60;
constexpr int crusher_ticks = 450;
// Measured from Gary's own position, not from the hull's centre, which seat() puts seat_above_pod
// lower.
constexpr Vec2 crusher_below{-8, 56};

constexpr int sweep_ticks = 450;
// The timer starts at sweep_ticks and runs down, so the pod sweeps for 50 ticks, from 450 to 401,
// before the first shot.
constexpr int sweep_firing_from = 400;
constexpr double machine_shot_below = 60;
constexpr double side_left = 64;
constexpr double side_right = 240;
constexpr double middle = 150;
constexpr double side_rise = 16;
constexpr double sweep_speed = 3;
constexpr double sweep_probe = 16;
// Two ticks a frame, against five ticks a frame for unfolding at 0.2.
constexpr double fold_machine_rate = 0.5;
constexpr int machine_frames_firing = 10;
constexpr double unfold_machine_rate = 0.2;

// ytether is set again after each move, so the tether height travels with the pod.
void carry_crusher(Gary& gary, obj_smasher& crusher) {
    crusher.move_to(gary.position() + crusher_below);
    crusher.ytether = crusher.y;
}

// Ends the carry when its time is up, and is also the way out when the crusher is gone. The pod's
// last movement becomes its speed for the next state. If it stood still, hspd is 0, and
// garypod_transform_machine_gun takes that as having arrived and unfolds the gun on the spot.
void drop_crusher(Gary& gary) {
    hide_crusher(gary);
    gary.game().play_sound(snd_guardian_transform_machinegun, loud);
    if (gary.machine) {
        gary.machine->visible = true;
        gary.machine->move_to({gary.x, gary.y + machine_below});
    }
    const Vec2 moved = this_ticks_move(gary);
    gary.hspd = moved.x;
    gary.vspd = moved.y;
    pod_of(gary).mask = spr_gary_pod_empty;
    gary.state = garypod_transform_machine_gun;
}

/// While it unfolds, the gun's frame grows; past its last it starts firing. True once it fires.
bool unfold_machine(obj_pod_machine& machine) {
    if (machine.sprite == spr_transform_machine) {
        // The frame is advanced by hand because the gun is created with frame_speed 0.
        machine.iindex += unfold_machine_rate;
        if (machine.iindex > machine.last_frame()) {
            machine.sprite = spr_firing_machine;
            machine.iindex = 0;
        }
    }
    return machine.sprite == spr_firing_machine;
}

// Gives the side the pod is already on, with 150 itself counting as left. The answer holds during
// the flight, since moving toward 240 or 64 doesn't carry the pod back across the middle.
double side_of(const Gary& gary) {
    return gary.x > middle ? side_right : side_left;
}

void sweep_fire(Gary& gary, obj_pod_machine& machine) {
    if (gary.shoot_timer <= sweep_firing_from) {
        machine.iindex = wrap(machine.iindex + 1, 0, machine_frames_firing);
        // One shot for each run through the frames. From frame 0 the shots fall at timer values
        // 400, 390 and so on down to 10, which makes 40 in a sweep.
        if (same(machine.iindex, 1)) {
            gary.spawn<obj_guardian_bullet>({0, machine_shot_below}).vspd = 2;
        }
    } else {
        machine.iindex = 0;
    }
    --gary.shoot_timer;
}

void fold_machine(Gary& gary) {
    if (gary.machine) {
        gary.machine->sprite = spr_transform_machine;
        // Starts just short of the last frame; garypod_transform_machine_to_idle then plays the
        // sprite backward.
        gary.machine->iindex = gary.machine->last_frame() - fold_rate;
        gary.machine->frame_speed = 0;
    }
    gary.vspd = this_ticks_move(gary).y;
    // The way home uses hspd as a step size toward x_hover, so its sign is dropped: a sweep at -3
    // leaves at 1.5.
    gary.hspd = std::abs(gary.hspd) / 2;
    // Hits taken up to now are written off, so they don't count toward the next attack's loss.
    gary.hp_last = gary.hp;
    gary.hp_lost_this_state = 0;
    gary.state = garypod_transform_machine_to_idle;
}

}  // namespace

namespace garypod {

// The crusher is hidden and its parts switched off, but the object is kept, so begin_crusher can
// take it up again.
void hide_crusher(Gary& gary) {
    if (!gary.crusher) return;
    gary.crusher->visible = false;
    gary.crusher->moving = false;
    if (gary.crusher->blocker) gary.crusher->blocker->deactivate();
    if (gary.crusher->collider) gary.crusher->collider->deactivate();
}

void begin_crusher(Gary& gary) {
    // The caller must have checked that the crusher exists; garypod_transform_gun does so before
    // it calls.
    auto& crusher = *gary.crusher;
    gary.shoot_timer = crusher_ticks;
    crusher.visible = true;
    crusher.moving = false;
    crusher.dir = 1;
    // The three timers go back to their full values, so that nothing left from an earlier carry
    // cuts this one short.
    crusher.activation_timer = crusher.activation_timer_max;
    crusher.cooldown_timer = crusher.cooldown_timer_max;
    crusher.detach_timer = crusher.detach_timer_max;
    carry_crusher(gary, crusher);
    gary.state = garypod_state_crusher;
}

// hspd is left as it was on the flight home. It must not be 0, or the pod would skip its move to
// the side.
void begin_machine_gun(Gary& gary) {
    if (gary.machine) {
        gary.machine->visible = true;
        gary.machine->sprite = spr_transform_machine;
        gary.machine->iindex = 0;
    }
    gary.state = garypod_transform_machine_gun;
}

}  // namespace garypod

void garypod_state_crusher(Gary& gary) {
    constexpr double grid = 8;
    constexpr double over_player = 12;
    garypod_enginesound_mod(gary, gary.enginesound);
    if (!gary.crusher) return drop_crusher(gary);
    auto& crusher = *gary.crusher;
    // The pod moves only while the crusher hangs. Once it has let go, the pod waits in place,
    // though shoot_timer below goes on counting.
    if (crusher.hanging()) {
        gary.angle += 2 * gary.angle_speed;
        // Swings up to 110 either side of x_hover. The two starting angles, 0 and 6 pi, both give
        // a sine of 0, so the swing begins at x_hover but sets off in opposite directions.
        gary.x = gary.x_hover + crusher_sweep * std::sin(gary.angle / 6);
        if (crusher.detach_timer < 2) {
            const auto* player = gary.game().first<obj_player>();
            // Without a player the distance comes out as 0, which counts as being over him.
            const double aim = player ? player->x : gary.x;
            if (std::abs(aim - gary.x) <= over_player) {
                gary.y = mround(gary.y, grid);
                // Takes back this tick's step, so the next tick reaches the same angle and the
                // same x. The pod holds still over the player while the timer runs out.
                gary.angle -= 2 * gary.angle_speed;
            } else {
                ++crusher.detach_timer;
            }
        }
        // Read after the timer may have been raised above. While the drop isn't due, the blocker
        // is parked far overhead.
        if (crusher.detach_timer >= 2 && crusher.blocker) crusher.blocker->y = -1000;
        carry_crusher(gary, crusher);
        seat(gary);
        // Only the stored hover height drifts here. The next states fly by it: at 60, the gun's
        // side post is at 44.
        gary.y_hover = approach(gary.y_hover, crusher_height, hover_drift);
    }
    if (count_down(gary.shoot_timer)) drop_crusher(gary);
}

void garypod_transform_machine_gun(Gary& gary) {
    constexpr double side_speed = 2;
    constexpr double side_acc = 0.1;
    constexpr double sweep_start = 0.1;
    garypod_enginesound_mod(gary, gary.enginesound);
    // hspd is both the flight's speed and the sign that it is still under way; 0 means arrived.
    if (!same(gary.hspd, 0)) {
        gary.hspd = approach(gary.hspd, side_speed, side_acc);
        const double side = side_of(gary);
        gary.x = approach(gary.x, side, gary.hspd);
        // x and y must both be on the mark. With hspd at 0, the y step below no longer moves the
        // pod.
        if (same(gary.x, side) && same(gary.y, gary.y_hover - side_rise)) {
            gary.hspd = 0;
            shake_screen(gary.game(), bounce_shake);
        }
        gary.y = approach(gary.y, gary.y_hover - side_rise, gary.hspd);
        seat(gary);
    }
    if (!gary.machine) return fold_machine(gary);
    auto& machine = *gary.machine;
    // The unfolding is tested first so that it advances during the flight too. With the tests
    // swapped, the gun would wait for the pod to arrive.
    if (!unfold_machine(machine) || !same(gary.hspd, 0)) return;
    // Heads for the far side. The small push must not be 0, because garypod_state_machine takes
    // its direction from the sign.
    gary.hspd = machine.x > middle ? -sweep_start : sweep_start;
    gary.shoot_timer = sweep_ticks;
    gary.state = garypod_state_machine;
}

void garypod_state_machine(Gary& gary) {
    constexpr double sweep_acc = 0.1;
    garypod_enginesound_mod(gary, gary.enginesound);
    if (!same(gary.hspd, 0)) {
        const int way = sign(gary.hspd);
        gary.hspd = approach(gary.hspd, sweep_speed * way, sweep_acc);
        // Looks 16 beyond the next step, so at full speed it turns when a wall is within 19. The
        // bounce tick doesn't move the pod, and 3 becomes -1.5.
        if (!gary.blocked(gary.hspd + sweep_probe * way)) {
            gary.x += gary.hspd;
        } else {
            gary.hspd *= -0.5;
            shake_screen(gary.game(), bounce_shake);
        }
        seat(gary);
    }
    track_hits(gary);
    if (!gary.machine) return fold_machine(gary);
    if (gary.shoot_timer > 0) return sweep_fire(gary, *gary.machine);
    fold_machine(gary);
}

void garypod_transform_machine_to_idle(Gary& gary) {
    constexpr double home_speed = 2;
    constexpr double home_acc = 0.1;
    garypod_enginesound_mod(gary, gary.enginesound);
    if (!same(gary.hspd, 0)) {
        gary.hspd = approach(gary.hspd, home_speed, home_acc);
        gary.x = approach(gary.x, gary.x_hover, gary.hspd);
        if (same(gary.x, gary.x_hover) && same(gary.y, gary.y_hover)) {
            gary.hspd = 0;
            shake_screen(gary.game(), bounce_shake);
        }
        gary.y = approach(gary.y, gary.y_hover, gary.hspd);
        seat(gary);
    }
    bool folded = true;
    if (gary.machine && gary.machine->visible) {
        // A backward advance stops at 0, and that counts as folded.
        gary.machine->iindex = std::max(0.0, gary.machine->iindex - fold_machine_rate);
        if (gary.machine->iindex <= 0) gary.machine->visible = false;
        folded = !gary.machine->visible;
    }
    // Folding and flying home run side by side, and the hover waits for the slower of the two.
    if (!folded || !same(gary.hspd, 0)) return;
    random_sweep_start(gary);
    gary.shoot_timer = gary.shoot_timer_max;
    gary.state = garypod_state_state_idle;
}
