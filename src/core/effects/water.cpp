// Bubbles and drips.

#include <cmath>

#include "core/camera.h"
#include "core/effects.h"
#include "player/services.h"
#include "sprites/effects.h"
#include "world/services.h"

namespace {

constexpr double bubble_drag = 0.1;
constexpr double first_lift = 0.025;
constexpr double lift_per_frame = 0.01;
constexpr double first_mass = 3;
constexpr double jitter = 2;

constexpr double drip_gravity = 0.1;
constexpr double drip_top_speed = 5;
constexpr double drip_lost_after = 200;

}  // namespace

void LiquidBubble::create() {
    born_in_liquid = in_liquid(*this);
    hspd = random().real(-1, 1);
    v_decel = first_lift;
    frame_speed = random().pick({0.05, 0.1, 0.2, 0.25});
}

void LiquidBubble::rise() {
    // A bubble born outside liquid lives until its first rise(); testobj_bubble does not wait and
    // goes in create().
    if (animate_actor() || !born_in_liquid) return remove();

    hspd -= hspd * bubble_drag;
    vspd = in_liquid(*this) ? vspd - v_decel : 0;
    // The lift grows with the animation and is used from the next tick on: at frame 4 it is 0.025
    // + 0.04 = 0.065.
    v_decel = first_lift + iindex * lift_per_frame;
    move_by({hspd, vspd});
    // Clamping comes before the jitter, so a bubble at a bound may still be pushed past it until
    // the next tick.
    if (const auto* kept = as<obj_water_bubble>()) x = clamp(x, kept->xmin, kept->xmax);

    // The older it gets, the more the water jostles it.
    const double mass = first_mass - iindex / 2;
    // Frame 0 gives a mass of 3 and a push of at most 0.67; frame 4 gives a mass of 1 and a push
    // of up to 2. The mass is above zero only while the frame is below 6.
    x += random().real(-jitter, jitter) / mass;
    if (!in_liquid(*this, {0, 1})) remove();
}

void obj_water_bubble::create() {
    LiquidBubble::create();
    const auto* camera = game().first<obj_camera>();
    xmin = camera ? camera->xmin : obj_camera::home;
    xmax = (camera ? camera->xmax : obj_camera::home) + screen_width;
}

void obj_water_bubble_catbreath::create() {
    obj_water_bubble::create();
    if (const auto* player = game().first<obj_player>()) {
        // Replaces the sideways speed drawn in LiquidBubble::create(), so the breath leaves on the
        // side that facing gives.
        hspd = random().real(0.5, 1) * player->facing;
    }
}

void testobj_bubble::create() {
    LiquidBubble::create();
    if (!born_in_liquid) remove();
}

void obj_drip::create() {
    vspd = 0.5;
    const auto* camera = game().first<obj_camera>();
    lost_below = (camera ? camera->ymax : obj_camera::home) + drip_lost_after;
}

void obj_drip::tick() {
    vspd = approach(vspd, drip_top_speed, drip_gravity);
    y += vspd;
    // The frame follows the speed, from 0 at the start to 5 at top speed. The tolerance helps a
    // sum of 0.1 steps that lands just under a whole number to count as that number.
    iindex = std::floor(vspd + platform::tolerance);

    const auto clear_of_ground = [this] { return !game().at_point<obj_wall>(position()); };
    if (!clear_of_ground() || game().at_point<obj_lavatop>(position())) {
        // Climbs out of the wall before spawning, since the splash starts from where the drip is.
        slide_until(*this, {0, -1}, clear_of_ground);
        spawn<obj_drip_splash>();
        remove();
    } else if (y > lost_below) {
        remove();
    }
}

void add_water_effects(Catalogue& catalogue) {
    catalogue.object<LiquidBubble, Particle>("LiquidBubble");
    catalogue.object<obj_water_bubble, LiquidBubble>("obj_water_bubble");
    catalogue.object<obj_water_bubble_catbreath, obj_water_bubble>("obj_water_bubble_catbreath");
    catalogue.object<testobj_bubble, LiquidBubble>("testobj_bubble");
    catalogue.object<obj_drip, Particle>("obj_drip");
}
