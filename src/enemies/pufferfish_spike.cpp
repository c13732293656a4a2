/*
 * Moves a spike outward along a fixed angle until it touches a wall or leaves the area, and builds
 * the ring that such spikes are fired in.
 */
#include "enemies/pufferfish_spike.h"

#include "core/camera.h"
#include "core/effects.h"
#include "sprites/enemies/pufferfish_spike.h"
#include "world/wall.h"

namespace {

constexpr double drift_speed = 0.5;
constexpr double slowing = 0.05;
constexpr double twinkle_speed = 0.25;
constexpr int ring_spacing = 45;  // Degrees.

}  // namespace

void obj_pufferfish_spike::create() {
    obj_enemy::create();
    destroyontouch = true;
    frame_speed = twinkle_speed;
}

void obj_pufferfish_spike::tick() {
    // Taken before the speed drops, so the first step is the full 2 pixels. The drift of 0.5 is
    // reached after 30 ticks.
    const Vec2 move = along(dir, spd);
    spd = approach(spd, drift_speed, slowing);

    if (const auto* wall = touching<obj_wall>()) {
        game().play_sound(wall->hitsound, 1, {0.9, 1.3});
        remove();
        return;
    }
    move_by(move);
    animate_actor();
    // Lost outside, it would hold a lock room shut for good.
    if (outside_area(game(), position())) remove_quietly();
}

void obj_pufferfish_spike::on_remove() {
    obj_enemy::on_remove();
    if (!c_destroy) spawn<obj_bulimp>();
}

void fire_spike_ring(const GameObject& source, double radius) {
    // Stops at 315, since 360 would put a second spike on top of the first.
    for (int dir = 0; dir < 360; dir += ring_spacing) {
        source.spawn<obj_pufferfish_spike>(along(dir, radius)).dir = dir;
    }
}

void add_pufferfish_spike(Catalogue& catalogue) {
    catalogue.object<obj_pufferfish_spike, obj_enemy>("obj_pufferfish_spike");
}
