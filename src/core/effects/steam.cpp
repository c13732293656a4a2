// Steam, and the vents that breathe it.

#include <cmath>
#include <numbers>

#include "core/effects.h"
#include "sounds/effects.h"
#include "sprites/effects.h"

namespace {

using std::numbers::pi;
using Vent = obj_steam_cloud_generator;

constexpr int cloud_frames = 8;
constexpr double cloud_lift = 0.025;
constexpr double cloud_drag = 0.05;
constexpr double sway_decay = 0.05;
constexpr double turn_decay = pi / 1500;

constexpr int breath_ticks = 90;
constexpr int breath_beat = 15;
constexpr int rest_ticks = 180;
constexpr int rest_spread = 8;
constexpr int rest_stagger = 10;
constexpr double vent_wakes_within = 32;
constexpr double straight_spread = 0.2;

// Spawning comes first because the cloud's create() writes default speeds, which these replace.
// Each axis draws its own factor, so with unequal bounds the direction varies as well as the
// strength.
void emit(Vent& vent, double weakest, double strongest) {
    auto& cloud = vent.spawn<obj_steam_cloud>();
    cloud.hspd = vent.hspd * vent.random().real(weakest, strongest);
    cloud.vspd = vent.vspd * vent.random().real(weakest, strongest);
}

// A beat that fails its one-in-four draw still gets the second draw. A full breath of 90 has beats
// at 75, 60, 45, 30, 15 and 0.
void breathe(Vent& vent) {
    if (vent.breath_timer % breath_beat == 0 && vent.random().one_in(4)) {
        emit(vent, 0.4, 0.8);
    } else if (vent.random().one_in(21)) {
        emit(vent, 0.6, 0.8);
    }
}

void aim_straight(Vent& vent, double vspd) {
    vent.vspd = vspd;
    vent.hspd = vent.random().real(-straight_spread, straight_spread);
}

void make_steam_start_left(Vent& vent) {
    vent.hspd = -vent.hspd;
}

void make_steam_start_center(Vent& vent) {
    aim_straight(vent, 0.3);
}

void make_steam_start_down(Vent& vent) {
    // The argument is worked out before aim_straight() overwrites hspd: the 1.2 set in create()
    // becomes a vspd of 0.6.
    aim_straight(vent, vent.hspd / 2);
}

void make_steam_start_up(Vent& vent) {
    aim_straight(vent, -vent.hspd / 2);
}

}  // namespace

void obj_steam_cloud::create() {
    x_scale = random().sign();
    rotation = 90 * random().whole(0, 3);
    depth = -10;
    frame_speed = 0.1;
    hspd = 0.85;
    vspd = 0.5;
    angle = pi * game().count<obj_steam_cloud>();  // Neighbours sway opposite ways.
    turn_speed = pi / 30;
    sway_center = x;
    sway_size = 8;
}

void obj_steam_cloud::tick() {
    if (iindex + frame_speed >= cloud_frames - platform::tolerance) return remove();
    animate_actor();

    // x is rebuilt from the sway's centre each tick, so a sideways push must go into hspd or
    // sway_center: a write to x alone is lost.
    x = sway_center + sway_size * std::sin(angle);
    y += vspd;
    sway_center += hspd;
    vspd -= cloud_lift;
    angle += turn_speed;
    // From pi / 30 this reaches zero after 50 ticks, and then the sway runs backwards.
    turn_speed -= turn_decay;
    hspd = approach(hspd, 0, cloud_drag);
    sway_size -= sway_decay;
}

void obj_steam_cloud_generator::create() {
    depth = 15;
    hspd = 1.2;
    vspd = 0.5;
    // The vents of one room run out of step.
    const int vents = game().count<Vent>();
    // The product is taken first: a count of 7 gives 105 % 90 = 15 for the breath, while the first
    // rest grows to 70 ticks.
    breath_timer = breath_beat * vents % breath_ticks;
    flowtimer = rest_stagger * vents;
}

void obj_steam_cloud_generator::room_start() {
    if (game().progress.lava_cooled) return remove();
    game().run.hot_room = true;
}

void obj_steam_cloud_generator::tick() {
    if (!in_view(vent_wakes_within)) return;

    // The sound plays on the last tick of the rest. Once the breath has run out too, one
    // full-strength cloud goes out and both counters start again. Out of view the early return
    // makes both stand still.
    if (!count_down(flowtimer)) {
        if (flowtimer == 0) game().play_sound(snd_steampuff, 1, {0.85, 1.1});
    } else if (!count_down(breath_timer)) {
        breathe(*this);
    } else {
        flowtimer = rest_ticks + random().whole(0, rest_spread);
        breath_timer = breath_ticks;
        emit(*this, 1, 1);
    }
    iindex = flowtimer > 0 ? 0 : 1;  // Its slats stand open while it breathes.
}

void add_steam(Catalogue& catalogue) {
    catalogue.object<obj_steam_cloud, Particle>("obj_steam_cloud");
    catalogue.object<Vent, Particle>("obj_steam_cloud_generator");
    catalogue.method("make_steam_start_center", make_steam_start_center);
    catalogue.method("make_steam_start_down", make_steam_start_down);
    catalogue.method("make_steam_start_left", make_steam_start_left);
    catalogue.method("make_steam_start_up", make_steam_start_up);
}
