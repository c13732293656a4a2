/*
 * Runs a nest and the flies it gives birth to. The nest goes back and forth between an idle state,
 * which counts its own flies and runs a timer, and a birth state, which spawns a fly and ties it
 * to the nest through dad. A fly first matches the player's height, then charges sideways without
 * testing for walls until it is beside the view and is removed. A stun cuts its buzz, and the
 * charge starts it again.
 */
#include "enemies/hive.h"

#include "enemies/services.h"
#include "player/services.h"
#include "sounds/enemies/hive.h"
#include "sprites/enemies/hive.h"

namespace {

constexpr Pitch varied{0.9, 1.1};

// ---- The hive ----

constexpr int maxFlies = 2;
constexpr int spawn_timer_max = 180;
constexpr int first_wait = 150;
constexpr int wait_per_hive = 30;
constexpr double breathing_speed = 0.1;
constexpr int birth_frame = 4;
constexpr Vec2 mouth{0, -12};

void hive_state_idle(obj_hive& hive);

// Compares dad with this hive, so a fly from another nest or from an egg takes up no place here.
int living_flies(const obj_hive& hive) {
    int flies = 0;
    for (const auto& fly : hive.game().all<obj_hivefly>()) flies += fly.dad.get() == &hive;
    return flies;
}

void hive_state_birth(obj_hive& hive) {
    hive.animate_actor();
    if (hive.on_frame(birth_frame)) hive.spawn<obj_hivefly>(mouth).dad = hive;
    if (hive.on_last_frame()) {
        hive.show(spr_hive_idle, breathing_speed);
        hive.state = hive_state_idle;
    }
}

void hive_state_idle(obj_hive& hive) {
    hive.animate_actor();
    // Tested before the timer, which therefore stands still while two flies live or the hive is
    // out of view.
    if (living_flies(hive) >= maxFlies || !hive.in_view(awake_margin)) return;
    if (!count_down(hive.spawn_timer)) return;

    hive.spawn_timer = spawn_timer_max;
    hive.state = hive_state_birth;
    hive.show(spr_hive_birth, 0.2);
    hive.game().play_sound(snd_hive_birth, 10, varied);
}

// ---- The fly ----

constexpr double acc = 0.05;
constexpr double weave_width = 4;
constexpr double weave_length = 8;  // Pixels of climb to a radian.
constexpr double near_enough = 8;
constexpr double dip = 8;
constexpr double base_pitch = 0.9;
constexpr double pitch_per_speed = 1.0 / 8;
constexpr double gone_margin = 24;

void start_buzz(obj_hivefly& fly) {
    fly.flying_sfx.start(fly.game(), snd_hivefly_buzz, 10, varied);
}

bool beside_view(const obj_hivefly& fly) {
    const platform::View& view = fly.game().view();
    return fly.x < view.x - gone_margin || fly.x > view.x + play_view_size.width + gone_margin;
}

void hivefly_state_charge(obj_hivefly& fly) {
    fly.play(spr_fly, 0.25);
    fly.hspd += acc * fly.facing();
    fly.x += fly.hspd;
    // The speed serves as the phase. Flying right, the fly is level at hspd 0, 8 pixels lower at
    // about 1.57 and level again at 3.14.
    fly.y = fly.ychargestart + dip * std::sin(fly.hspd);

    if (fly.flying_sfx.playing()) {
        fly.flying_sfx.set_pitch(base_pitch + std::abs(fly.hspd) * pitch_per_speed);
    } else {
        start_buzz(fly);
    }
    if (beside_view(fly)) fly.remove();
}

void weave_toward(obj_hivefly& fly, double height) {
    const Vec2 start = fly.start_position();
    fly.y = approach(fly.y, height, 1);
    // x is worked out from the height covered since the start, so it can't drift: after 12.6
    // pixels of climb the sine is 1 and the fly is 4 pixels to the right.
    fly.x = start.x + weave_width * std::sin((start.y - fly.y) / weave_length);
    // Zeroing the timer lets the align state go on to the charge in this same tick.
    if (std::abs(height - fly.y) < near_enough) fly.try_to_align_timer = 0;
}

void hivefly_state_align(obj_hivefly& fly) {
    fly.play(spr_fly, 0.1);
    const auto* player = fly.game().first<obj_player>();
    if (!player) return;

    fly.face(side_of_player(fly));
    if (!count_down(fly.try_to_align_timer)) weave_toward(fly, player->y);
    if (fly.try_to_align_timer > 0) return;

    fly.ychargestart = fly.y;
    // Starts at 1 pixel a tick backward. At 0.05 a tick it needs 20 ticks to stop before it comes
    // forward.
    fly.hspd = -fly.facing();
    fly.state = hivefly_state_charge;
}

}  // namespace

void obj_hive::create() {
    obj_enemy::create();
    start_in(hive_state_idle);
    hp = 4;
    frame_speed = breathing_speed;
    // Staggers the hives of a room: a count of 1 gives 180 ticks, a count of 3 gives 240.
    spawn_timer = first_wait + wait_per_hive * game().count<obj_hive>();
    stun_sprite = spr_hive_stun;
    gibs_sprite = spr_hive_gibs;
    hitsound = snd_hive_hit;
}

void obj_hive::room_start() {
    if (in_lock_room(game())) hp *= 2;
}

void hatch_hivefly(const GameObject& egg) {
    egg.spawn<obj_hivefly>();
}

void obj_hivefly::create() {
    obj_enemy::create();
    start_in(hivefly_state_align);
    hp = 1;
    stun_sprite = spr_fly_stun;
    gibs_sprite = spr_fly_gibs;
    hitsound = snd_hivefly_hit;
    start_buzz(*this);
}

void obj_hivefly::tick() {
    obj_enemy::tick();
    if (stunned()) flying_sfx.stop();
}

void add_hive(Catalogue& catalogue) {
    catalogue.object<obj_hive, obj_enemy>("obj_hive");
    catalogue.object<obj_hivefly, obj_enemy>("obj_hivefly");
}
