// The pod's target: how it is made, how the pod fetches Gary from his tank, the hover with its
// twin guns, and the wreck drifting off once he is beaten.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bosses/fight.h"
#include "bosses/gary/pod_moves.h"
#include "core/engine_sound.h"
#include "core/music.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "sounds/bosses/gary_pod.h"
#include "sprites/bosses/gary_pod.h"
#include "world/doors/lock_door.h"

using namespace garypod;

namespace {

using std::numbers::pi;

constexpr double full_hp = 160;
constexpr double pod_below_gary = 8;  // Where the hull waits before the fight.

constexpr double hover_bob = 28;
constexpr double hover_sweep = 120;
constexpr double hover_height = 68;

constexpr int volley_ticks = 150;
constexpr int firing_from = 60;  // The last ticks of a volley, in which the guns fire.
constexpr int muzzle_frames = 5;

constexpr Vec2 left_gun{-11, 55};
constexpr Vec2 right_gun{13, 55};
constexpr Vec2 left_flash{-11, 50};
constexpr Vec2 right_flash{13, 50};

constexpr double fetch_height = 100;
constexpr double fetch_floor = 120;

constexpr double drift_off_x = 368;
constexpr double theme_back_ms = 1000;
constexpr double death_hush_ms = 500;

// Called at his death and again from on_remove(), so the loops end even when he is removed without
// dying first.
void stop_loops(Gary& gary) {
    gary.game().audio.stop(gary.sawsound);
    gary.game().audio.stop(gary.enginesound);
}

void process_unhide_final_phase1(obj_door_auto_U& door) {
    qu_set(door.game(), qu_finalboss1_intro);
}

// ---- Hovering and the twin guns ----

void flicker(int& muzzle) {
    if (muzzle < 0) return;
    if (++muzzle >= muzzle_frames) muzzle = -1;
}

void fire_guns(Gary& gary) {
    // The flashes move on before a shot is fired, so a new one is drawn at frame 0 first.
    flicker(gary.muzzle_l);
    flicker(gary.muzzle_r);
    // Shots fall on each multiple of 3 from 60 down to 3: left at 60, right at 57, left at 54 and
    // so on, which makes ten from each gun. The caller does not come here at 0.
    if (gary.shoot_timer <= firing_from && gary.shoot_timer % 3 == 0) {
        const bool left = gary.shoot_timer % 6 == 0;
        gary.spawn<obj_garypod_bullet>(left ? left_gun : right_gun);
        (left ? gary.muzzle_l : gary.muzzle_r) = 0;
    }
    --gary.shoot_timer;
}

}  // namespace

// Runs in three stages over many ticks: the pod glides to the figure, closes, and then the fight
// begins. The stage is read from his height and the pod's sprite, so changing either elsewhere
// would upset the order.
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
        // The pod comes from the right, and the max stops it from passing the figure to the left.
        pod.x = std::max(pod.x + pod.hspd, fetch.x);
        pod.y = approach(pod.y, fetch_floor, pod.vspd);
        follow_pod(gary);
        pod.sprite = spr_gary_pod_idle_empty;
        return;
    }
    if (pod.sprite != spr_gary_pod_closing) {
        if (std::abs(gary.y - fetch.y) <= close_enough) {
            pod.sprite = spr_gary_pod_closing;
            // The closing animation has to start from its first picture, since the fight waits for
            // it to play out.
            pod.iindex = 0;
        }
        return;
    }
    if (!played_out(pod)) return;

    pod.sprite = spr_gary_pod_idle;
    // Moved far out of view and kept; garypod_state_ending() removes it once the wreck is gone.
    if (figure) figure->y -= 1000;
    gary.visible = true;
    gary.y = pod.y - seat_above_pod;
    // The hover swings round these centres, so they are taken after his y has been set to the
    // seat; otherwise the bob would start from the old height.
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
    // At create()'s turn of pi / 25 a tick, one bob takes 50 ticks. The sweep runs at a sixth of
    // that, so six bobs go to one sweep of 300 ticks.
    gary.y = gary.y_hover + hover_bob * std::sin(gary.angle);
    gary.x = gary.x_hover + hover_sweep * std::sin(gary.angle / 6);
    seat(gary);
    // The centre of the bob glides toward 68, so the hover settles at its height gradually while
    // it swings.
    gary.y_hover = approach(gary.y_hover, hover_height, hover_drift);
    track_hits(gary);

    // The fall is considered only between volleys: however much he has lost, the current volley is
    // played out first. A new one is 90 quiet ticks and then 60 of firing.
    if (gary.shoot_timer > 0) return fire_guns(gary);
    if (gary.hp_lost_this_state >= loss_per_attack) return begin_fall(gary);
    gary.shoot_timer = gary.shoot_timer_max;
}

void garypod_death_event(Gary& gary) {
    constexpr double wreck_rise = -2;
    Game& game = gary.game();
    music_duck(game, 0, death_hush_ms);
    gary.sprite = spr_gary_pod_dead;
    gary.stun_state = enemy_state_stun_invul;  // The wreck takes no more.
    if (gary.pod) {
        // The wreck starts straight up at 2 px a tick. garypod_state_ending() changes that by 0.05
        // a tick, so it rises for about 40 ticks before it sinks.
        gary.pod->hspd = 0;
        gary.pod->vspd = wreck_rise;
    }
    if (gary.machine) gary.machine->visible = false;
    hide_crusher(gary);
    // fire_guns() no longer runs to count the flashes down, so they are put out here.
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
    // With no pod to carry him off there is nothing to wait for, and he goes at once.
    if (!gary.pod) {
        gary.remove();
        return;
    }
    auto& pod = *gary.pod;
    pod.move_by({pod.hspd, pod.vspd});
    pod.hspd = approach(pod.hspd, drift_speed, drift_acc);
    pod.vspd = approach(pod.vspd, sink_speed, drift_acc);
    // The wreck leans with its sideways speed, up to -4 degrees at 2 px a tick.
    pod.rotation = tilt_per_speed * pod.hspd;
    gary.rotation = pod.rotation;
    const double tilt = std::sin(pod.rotation * pi / 180);
    // Shifts him with the lean so that he stays in his seat: at -4 degrees that is about 1.1 px to
    // the right and 1.1 px up.
    gary.move_to({pod.x - lean * tilt, pod.y - seat_above_pod + lean * tilt});
    if (pod.x <= drift_off_x) return;

    game.remove_all<obj_gary_in_tube>();
    // on_remove() takes the machine and the crusher along but not the pod, so the pod is removed
    // here.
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
    // The base set-up runs first, so the values below replace its defaults.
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
    // The crusher waits unseen, and its blocker is switched off with it so that it does not act
    // before its attack.
    if (crusher->blocker) crusher->blocker->deactivate();

    pod = spawn<obj_boss_gary_pod>({0, pod_below_gary});
    pod->gary = *this;
    pod->depth = pod_depth;
    // Lifts the pod a pixel at a time until it is clear of what blocks it, and gives up after
    // most_rise steps.
    for (int step = 0; step < most_rise && pod->blocked(); ++step) pod->y -= 1;

    machine = spawn<obj_pod_machine>();
}

void obj_boss_gary_pod_weak::room_start() {
    constexpr double pilot_depth = 8;
    if (pod) pod->visible = true;
    place_pod_pilot(game(), pilot_depth);
    // Hangs the intro's quest step on the doors, which call it when they are unhidden.
    for (auto& door : game().all<obj_door_auto_U>()) {
        door.unhide_event = process_unhide_final_phase1;
    }
    hush_for_boss(game(), theme_back_ms);
}

void obj_boss_gary_pod_weak::draw() {
    obj_enemy::draw();
    constexpr double flash_turn = 270;
    const Look flash{.x_scale = 1, .y_scale = 1, .rotation = flash_turn};
    // Each muzzle counter is both the switch and the picture: below 0 nothing is drawn, otherwise
    // it is the frame.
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
    // A stun replaces state, so the move it broke into is read from previous_state.
    const Routine state = target.stunned() ? target.previous_state : target.state;
    PodPhase phase;
    if (target.pod) phase.pod = target.pod->position();
    if (state == garypod_state_enterpod) {
        phase.move = arriving;
    } else if (state == garypod_state_state_idle) {
        phase.move = hovering;
        phase.guns_firing = target.shoot_timer <= firing_from;
        // Ticks left before the guns open up: 90 at the start of a volley of 150, 1 at 61, and 0
        // from 60 down.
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
