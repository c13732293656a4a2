// Dust and smoke.

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/effects.h"
#include "core/effects/older_effects.h"
#include "sprites/effects.h"

namespace {

struct Range {
    double low;
    double high;
};

struct Dust {
    Kind family;
    Range hspd;
    Range vspd;
    double v_decel;
    Range frame_speed;
    int first_frame;
    Range x_scale;
    double y_scale;
    double depth;
};

constexpr std::array dusts{
    Dust{kind<obj_dust_cloud_land>, {-4, 4}, {0, 1}, 0.1, {0.5, 1}, 0, {1, 1}, 1, 12},
    Dust{kind<obj_dust_cloud_walk>, {-2, 2}, {-1, 2}, 0.15, {0.5, 1}, 1, {0.5, 0.5}, 0.5, 12},
    Dust{kind<obj_dust_cloud_jump>, {-1, 1}, {0, 2}, 0.2, {0.5, 1}, 1, {0.75, 1}, 1, 12},
    Dust{kind<obj_dust_particle_gunempty>,
         {0.75, 1.75},
         {-0.25, 0.25},
         0.1,
         {0.15, 0.25},
         6,
         {1, 1},
         1,
         2},
};

constexpr double h_decel = 0.1;  ///< The share of its sideways speed that dust loses in a tick.

constexpr double smoke_end_frame = 6.8;
constexpr double smoke_drag = 0.03;
constexpr double smoke_sluggishness = 6;
constexpr double wobble_speed = 0.5;
constexpr double dustcloud_lift = 0.015;
constexpr double bubble_lift = 0.02;
constexpr double bubble_frame_step = 0.15;
constexpr double flicker_from_frame = 3.6;
constexpr double flicker_period = 0.3;

const Dust& dust_of(const DustPuff& puff) {
    for (const Dust& dust : dusts) {
        if (puff.is(dust.family)) return dust;
    }
    throw std::logic_error(puff.type().name + " is no kind of dust");
}

bool reached(double counter, double frame) {
    return counter >= frame - platform::tolerance;
}

/// The sideways part of a puff's sway. Its phase starts at 0 and moves on by the same step each
/// tick, so a burst of smoke asks for hundreds of sines a frame and they are a few dozen: those are
/// worked out once, each as `std::sin` gives it, and any other phase as it comes.
double sway_of(double wobble) {
    constexpr int known_phases = 128;  // Ticks: the slowest smoke of a breaking wall lives 68.
    static const std::array<double, known_phases> known = [] {
        std::array<double, known_phases> sines{};
        for (int phase = 0; phase < known_phases; ++phase) {
            sines[static_cast<std::size_t>(phase)] = std::sin(phase * wobble_speed);
        }
        return sines;
    }();
    const double phase = wobble / wobble_speed;
    if (phase >= 0 && phase < known_phases && phase == static_cast<int>(phase)) {
        return known[static_cast<std::size_t>(phase)];
    }
    return std::sin(wobble);
}

}  // namespace

void DustPuff::create() {
    const Dust& dust = dust_of(*this);
    const auto within = [this](Range range) { return random().real(range.low, range.high); };
    hspd = within(dust.hspd);
    vspd = within(dust.vspd);
    v_decel = dust.v_decel;
    frame_speed = within(dust.frame_speed);
    iindex = dust.first_frame;
    x_scale = within(dust.x_scale);
    y_scale = dust.y_scale;
    depth = dust.depth;
}

void DustPuff::tick() {
    hspd -= hspd * h_decel;
    vspd -= v_decel;
    move_by({hspd, vspd});
    if (animate_actor() || iindex > last_frame()) remove();
}

void SmokePuff::drift(double lift) {
    move_by({(hspd + sway_of(wobble)) / smoke_sluggishness, -vspd});
    hspd -= hspd * smoke_drag;
    vspd += lift;
    wobble += wobble_speed;
}

void obj_dustcloud::create() {
    iindex = random().whole(0, 1);
    frame_speed = 0.4;
    depth = random().pick({-1.5, -1.0, -0.5});
}

void obj_dustcloud::tick() {
    const bool wrapped = animate_actor();
    drift(dustcloud_lift);
    if (wrapped || reached(iindex, smoke_end_frame)) remove();
}

void obj_bubble::create() {
    frame = random().whole(0, 1);
    frame_speed = 0;
    depth = -1;
}

void obj_bubble::timer(int /*slot*/) {
    thin_out_or_split(*this);
}

void obj_bubble::step() {
    drift(bubble_lift);
    frame = std::fmin(frame + bubble_frame_step, smoke_end_frame);
    // Only puffs that began on frame 0 ever land on the period, so half of a cloud flickers.
    if (reached(frame, flicker_from_frame) && same(std::remainder(frame, flicker_period), 0)) {
        visible = !visible;
    }
    if (reached(frame, smoke_end_frame)) remove();
}

void add_puffs(Catalogue& catalogue) {
    // Only its kinds are made: one of its own would have no dust to be.
    catalogue.object<DustPuff, Particle>("DustPuff").make = nullptr;
    catalogue.object<obj_dust_cloud_jump, DustPuff>("obj_dust_cloud_jump");
    catalogue.object<obj_dust_cloud_land, DustPuff>("obj_dust_cloud_land");
    catalogue.object<obj_dust_cloud_walk, DustPuff>("obj_dust_cloud_walk");
    catalogue.object<obj_dust_particle_gunempty, DustPuff>("obj_dust_particle_gunempty");
    catalogue.object<SmokePuff, Particle>("SmokePuff");
    catalogue.object<obj_bubble, SmokePuff>("obj_bubble");
    catalogue.object<obj_dustcloud, SmokePuff>("obj_dustcloud");
}
