#include "bosses/gary/pod.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bosses/fight.h"
#include "bosses/guardian_bullet.h"
#include "core/effects.h"
#include "core/engine_sound.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "sounds/bosses/gary_pod.h"
#include "sounds/bosses/guardian.h"
#include "sprites/bosses/gary_pod.h"
#include "world/doors/lock_door.h"

namespace {

using Gary = obj_boss_gary_pod_weak;
using std::numbers::pi;

constexpr double full_hp = 160;
constexpr double desperate_share = 1.5;  // Below hp_max over this, the crusher and the gun join in.
constexpr double loss_per_attack = 20;

constexpr double seat_above_pod = 20;  // Gary sits this far above the hull's centre.
constexpr double pod_below_gary = 8;   // Where the hull waits before the fight.
constexpr int most_rise = 64;

constexpr double hover_drift = 0.25;
constexpr double hover_bob = 28;
constexpr double hover_sweep = 120;
constexpr double crusher_sweep = 110;
constexpr double hover_height = 68;
constexpr double crusher_height = 60;

constexpr int volley_ticks = 150;
constexpr int firing_from = 60;  // The last ticks of a volley, in which the guns fire.
constexpr int saw_after = 300;   // The fall bounces at least this long before the saw comes out.
constexpr int crusher_ticks = 450;
constexpr int sweep_ticks = 450;
constexpr int sweep_firing_from = 400;
constexpr int muzzle_frames = 5;

constexpr Vec2 left_gun{-11, 55};
constexpr Vec2 right_gun{13, 55};
constexpr Vec2 left_flash{-11, 50};
constexpr Vec2 right_flash{13, 50};
constexpr double machine_below = 49;
constexpr Vec2 crusher_below{-8, 56};
constexpr double machine_shot_below = 60;

constexpr double fetch_height = 100;
constexpr double fetch_floor = 120;
constexpr double pod_floor = 154;  // The hull's centre when it rests on the floor.
constexpr double gravity = 0.2;
constexpr double bounce_share = 0.95;
constexpr double rising_probe = 12;
constexpr int bounce_shake = 20;

constexpr double saw_top_speed = 4;
constexpr double saw_acc = 0.1;
constexpr double saw_behind = 24;  // It chases a point this far behind the player's back.
constexpr double fold_rate = 0.1;

constexpr double side_left = 64;
constexpr double side_right = 240;
constexpr double middle = 150;
constexpr double side_rise = 16;
constexpr double sweep_speed = 3;
constexpr double sweep_probe = 16;
constexpr double fold_machine_rate = 0.5;
constexpr int machine_frames_firing = 10;
constexpr double unfold_machine_rate = 0.2;

constexpr double drift_off_x = 368;
constexpr double theme_back_ms = 1000;
constexpr double death_hush_ms = 500;

constexpr int loud = 100;

obj_boss_gary_pod& pod_of(Gary& gary) {
    return *gary.pod;
}

bool desperate(const Gary& gary) {
    return gary.hp < gary.hp_max / desperate_share;
}

void track_hits(Gary& gary) {
    if (same(gary.hp, gary.hp_last)) return;
    gary.hp_lost_this_state += gary.hp_last - gary.hp;
    gary.hp_last = gary.hp;
}

/// The hull sits under the seat, and the gun under the hull.
void seat(Gary& gary) {
    if (gary.pod) gary.pod->move_to({gary.x, gary.y + seat_above_pod});
    if (gary.machine) gary.machine->move_to({gary.x, gary.y + machine_below});
}

void follow_pod(Gary& gary) {
    gary.move_to({gary.pod->x, gary.pod->y - seat_above_pod});
}

Vec2 this_ticks_move(const GameObject& body) {
    return body.position() - body.previous_position();
}

void bounce_sound(Gary& gary) {
    gary.game().play_sound(snd_gary_podbounce, loud);
    shake_screen(gary.game(), bounce_shake);
}

/// Whether a sprite shown at a frame speed has reached its end.
bool played_out(const ACTOR& actor) {
    return actor.iindex + actor.frame_speed > actor.last_frame();
}

void hide_crusher(Gary& gary) {
    if (!gary.crusher) return;
    gary.crusher->visible = false;
    gary.crusher->moving = false;
    if (gary.crusher->blocker) gary.crusher->blocker->deactivate();
    if (gary.crusher->collider) gary.crusher->collider->deactivate();
}

void stop_loops(Gary& gary) {
    gary.game().audio.stop(gary.sawsound);
    gary.game().audio.stop(gary.enginesound);
}

void random_sweep_start(Gary& gary) {
    gary.angle = gary.random().one_in(2) ? 0 : 6 * pi;
}

// ---- Hovering and the twin guns ----

void flicker(int& muzzle) {
    if (muzzle < 0) return;
    if (++muzzle >= muzzle_frames) muzzle = -1;
}

void fire_guns(Gary& gary) {
    flicker(gary.muzzle_l);
    flicker(gary.muzzle_r);
    if (gary.shoot_timer <= firing_from && gary.shoot_timer % 3 == 0) {
        const bool left = gary.shoot_timer % 6 == 0;
        gary.spawn<obj_garypod_bullet>(left ? left_gun : right_gun);
        (left ? gary.muzzle_l : gary.muzzle_r) = 0;
    }
    --gary.shoot_timer;
}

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

// ---- The crusher and the floor gun ----

void carry_crusher(Gary& gary, obj_smasher& crusher) {
    crusher.move_to(gary.position() + crusher_below);
    crusher.ytether = crusher.y;
}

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
        machine.iindex += unfold_machine_rate;
        if (machine.iindex > machine.last_frame()) {
            machine.sprite = spr_firing_machine;
            machine.iindex = 0;
        }
    }
    return machine.sprite == spr_firing_machine;
}

double side_of(const Gary& gary) {
    return gary.x > middle ? side_right : side_left;
}

void sweep_fire(Gary& gary, obj_pod_machine& machine) {
    if (gary.shoot_timer <= sweep_firing_from) {
        machine.iindex = wrap(machine.iindex + 1, 0, machine_frames_firing);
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
        gary.machine->iindex = gary.machine->last_frame() - fold_rate;
        gary.machine->frame_speed = 0;
    }
    gary.vspd = this_ticks_move(gary).y;
    gary.hspd = std::abs(gary.hspd) / 2;
    gary.hp_last = gary.hp;
    gary.hp_lost_this_state = 0;
    gary.state = garypod_transform_machine_to_idle;
}

void process_unhide_final_phase1(obj_door_auto_U& door) {
    qu_set(door.game(), qu_finalboss1_intro);
}

}  // namespace

void garypod_state_enterpod(Gary& gary) {
    constexpr double fetch_speed = 2;
    constexpr double fetch_acc = 0.07;
    constexpr double drop_speed = 1;
    constexpr double drop_acc = 0.01;
    constexpr double close_enough = 2;
    Game& game = gary.game();
    auto& pod = pod_of(gary);
    auto* figure = game.first<obj_gary_in_tube>();
    if (!game.audio.playing(gary.enginesound)) {
        gary.enginesound = game.loop_sound(snd_gary_engine, loud);
    }
    // Without the figure to fetch, the pod closes where it is.
    const Vec2 fetch = figure ? figure->position() : gary.position();

    if (std::abs(gary.y - fetch_height) > 1) {
        pod.hspd = approach(pod.hspd, fetch_speed * sign(fetch.x - pod.x), fetch_acc);
        pod.vspd = approach(pod.vspd, drop_speed, drop_acc);
        pod.x = std::max(pod.x + pod.hspd, fetch.x);
        pod.y = approach(pod.y, fetch_floor, pod.vspd);
        follow_pod(gary);
        pod.sprite = spr_gary_pod_idle_empty;
        return;
    }
    if (pod.sprite != spr_gary_pod_closing) {
        if (std::abs(gary.y - fetch.y) <= close_enough) {
            pod.sprite = spr_gary_pod_closing;
            pod.iindex = 0;
        }
        return;
    }
    if (!played_out(pod)) return;

    pod.sprite = spr_gary_pod_idle;
    if (figure) figure->y -= 1000;
    gary.visible = true;
    gary.y = pod.y - seat_above_pod;
    gary.x_hover = gary.x;
    gary.y_hover = gary.y;
    qu_go_to(game, qu_finalboss1_intro, 59);
    show_boss_bar(gary);
    player_play(game);
    start_boss_music(game, mu_pod_fight);
    gary.state = garypod_state_state_idle;
}

void garypod_state_state_idle(Gary& gary) {
    garypod_enginesound_mod(gary, gary.enginesound);
    gary.angle += gary.angle_speed;
    gary.y = gary.y_hover + hover_bob * std::sin(gary.angle);
    gary.x = gary.x_hover + hover_sweep * std::sin(gary.angle / 6);
    seat(gary);
    gary.y_hover = approach(gary.y_hover, hover_height, hover_drift);
    track_hits(gary);

    if (gary.shoot_timer > 0) return fire_guns(gary);
    if (gary.hp_lost_this_state >= loss_per_attack) return begin_fall(gary);
    gary.shoot_timer = gary.shoot_timer_max;
}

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
        auto& crusher = *gary.crusher;
        gary.shoot_timer = crusher_ticks;
        crusher.visible = true;
        crusher.moving = false;
        crusher.dir = 1;
        crusher.activation_timer = crusher.activation_timer_max;
        crusher.cooldown_timer = crusher.cooldown_timer_max;
        crusher.detach_timer = crusher.detach_timer_max;
        carry_crusher(gary, crusher);
        gary.state = garypod_state_crusher;
    } else {
        if (gary.machine) {
            gary.machine->visible = true;
            gary.machine->sprite = spr_transform_machine;
            gary.machine->iindex = 0;
        }
        gary.state = garypod_transform_machine_gun;
    }
}

void garypod_state_crusher(Gary& gary) {
    constexpr double grid = 8;
    constexpr double over_player = 12;
    garypod_enginesound_mod(gary, gary.enginesound);
    if (!gary.crusher) return drop_crusher(gary);
    auto& crusher = *gary.crusher;
    if (crusher.hanging()) {
        gary.angle += 2 * gary.angle_speed;
        gary.x = gary.x_hover + crusher_sweep * std::sin(gary.angle / 6);
        if (crusher.detach_timer < 2) {
            const auto* player = gary.game().first<obj_player>();
            const double aim = player ? player->x : gary.x;
            if (std::abs(aim - gary.x) <= over_player) {
                gary.y = mround(gary.y, grid);
                gary.angle -= 2 * gary.angle_speed;
            } else {
                ++crusher.detach_timer;
            }
        }
        if (crusher.detach_timer >= 2 && crusher.blocker) crusher.blocker->y = -1000;
        carry_crusher(gary, crusher);
        seat(gary);
        gary.y_hover = approach(gary.y_hover, crusher_height, hover_drift);
    }
    if (count_down(gary.shoot_timer)) drop_crusher(gary);
}

void garypod_transform_machine_gun(Gary& gary) {
    constexpr double side_speed = 2;
    constexpr double side_acc = 0.1;
    constexpr double sweep_start = 0.1;
    garypod_enginesound_mod(gary, gary.enginesound);
    if (!same(gary.hspd, 0)) {
        gary.hspd = approach(gary.hspd, side_speed, side_acc);
        const double side = side_of(gary);
        gary.x = approach(gary.x, side, gary.hspd);
        if (same(gary.x, side) && same(gary.y, gary.y_hover - side_rise)) {
            gary.hspd = 0;
            shake_screen(gary.game(), bounce_shake);
        }
        gary.y = approach(gary.y, gary.y_hover - side_rise, gary.hspd);
        seat(gary);
    }
    if (!gary.machine) return fold_machine(gary);
    auto& machine = *gary.machine;
    if (!unfold_machine(machine) || !same(gary.hspd, 0)) return;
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
    if (!folded || !same(gary.hspd, 0)) return;
    random_sweep_start(gary);
    gary.shoot_timer = gary.shoot_timer_max;
    gary.state = garypod_state_state_idle;
}

void garypod_death_event(Gary& gary) {
    constexpr double wreck_rise = -2;
    Game& game = gary.game();
    music_duck(game, 0, death_hush_ms);
    gary.sprite = spr_gary_pod_dead;
    gary.stun_state = enemy_state_stun_invul;  // The wreck takes no more.
    if (gary.pod) {
        gary.pod->hspd = 0;
        gary.pod->vspd = wreck_rise;
    }
    if (gary.machine) gary.machine->visible = false;
    hide_crusher(gary);
    gary.muzzle_l = gary.muzzle_r = -1;
    qu_set(game, qu_finalboss1_outro);
    game.play_sound(snd_gary_deahcry, loud);
    stop_loops(gary);
    gary.state = garypod_state_ending;
}

void garypod_state_ending(Gary& gary) {
    constexpr double drift_speed = 2;
    constexpr double sink_speed = 1;
    constexpr double drift_acc = 0.05;
    constexpr double tilt_per_speed = -2;
    constexpr double lean = 16;
    Game& game = gary.game();
    if (!gary.pod) {
        gary.remove();
        return;
    }
    auto& pod = *gary.pod;
    pod.move_by({pod.hspd, pod.vspd});
    pod.hspd = approach(pod.hspd, drift_speed, drift_acc);
    pod.vspd = approach(pod.vspd, sink_speed, drift_acc);
    pod.rotation = tilt_per_speed * pod.hspd;
    gary.rotation = pod.rotation;
    const double tilt = std::sin(pod.rotation * pi / 180);
    gary.move_to({pod.x - lean * tilt, pod.y - seat_above_pod + lean * tilt});
    if (pod.x <= drift_off_x) return;

    game.remove_all<obj_gary_in_tube>();
    pod.remove();
    gary.remove();
    music_return_to_theme(game, 0);
    music_duck(game, 1, theme_back_ms);
}

void obj_boss_gary_pod_weak::create() {
    constexpr double crusher_depth = 10;
    constexpr int crusher_pause = 5;
    constexpr int crusher_shudder = 30;
    constexpr double pod_depth = 7;
    obj_enemy::create();
    hp = hp_max = hp_last = full_hp;
    death_event = garypod_death_event;
    stun_state = enemy_state_stun_sprite_override;
    stun_sprite = spr_gary_pod_stun;
    hitsound = snd_gary_hurt;
    stuntimer = 5;
    hide = false;
    visible = false;
    angle_speed = pi / 25;
    shoot_timer = shoot_timer_max = volley_ticks;
    depth = 8;

    crusher = spawn<obj_smasher>();
    crusher->depth = crusher_depth;
    crusher->visible = false;
    crusher->cooldown_timer = crusher->cooldown_timer_max = crusher_pause;
    crusher->activation_timer = crusher->activation_timer_max = crusher_shudder;
    if (crusher->blocker) crusher->blocker->deactivate();

    pod = spawn<obj_boss_gary_pod>({0, pod_below_gary});
    pod->gary = *this;
    pod->depth = pod_depth;
    for (int step = 0; step < most_rise && pod->blocked(); ++step) pod->y -= 1;

    machine = spawn<obj_pod_machine>();
}

void obj_boss_gary_pod_weak::room_start() {
    constexpr double pilot_depth = 8;
    if (pod) pod->visible = true;
    place_pod_pilot(game(), pilot_depth);
    for (auto& door : game().all<obj_door_auto_U>()) {
        door.unhide_event = process_unhide_final_phase1;
    }
    hush_for_boss(game(), theme_back_ms);
}

void obj_boss_gary_pod_weak::draw() {
    obj_enemy::draw();
    constexpr double flash_turn = 270;
    const Look flash{.x_scale = 1, .y_scale = 1, .rotation = flash_turn};
    if (muzzle_l >= 0) graphics().sprite(spr_muzzle_lg, muzzle_l, position() + left_flash, flash);
    if (muzzle_r >= 0) graphics().sprite(spr_muzzle_lg, muzzle_r, position() + right_flash, flash);
}

void obj_boss_gary_pod_weak::on_remove() {
    if (machine) machine->remove();
    if (crusher) crusher->remove();
    stop_loops(*this);
    obj_enemy::on_remove();
}

PodPhase pod_phase(const obj_boss_gary_pod_weak& target) {
    using enum PodPhase::Move;
    const Routine state = target.stunned() ? target.previous_state : target.state;
    PodPhase phase;
    if (target.pod) phase.pod = target.pod->position();
    if (state == garypod_state_enterpod) {
        phase.move = arriving;
    } else if (state == garypod_state_state_idle) {
        phase.move = hovering;
        phase.guns_firing = target.shoot_timer <= firing_from;
        phase.volley_in = std::max(0, target.shoot_timer - firing_from);
    } else if (state == garypod_transform_buzz) {
        phase.move = falling;
    } else if (state == garypod_state_buzz) {
        phase.move = sawing;
    } else if (state == garypod_transform_gun || state == garypod_transform_machine_to_idle) {
        phase.move = returning;
    } else if (state == garypod_state_crusher) {
        phase.move = crushing;
        if (target.crusher) phase.crusher_x = target.crusher->x + 8;
    } else if (state == garypod_transform_machine_gun || state == garypod_state_machine) {
        phase.move = sweeping;
    } else if (state == garypod_state_ending) {
        phase.move = wrecked;
    }
    return phase;
}
