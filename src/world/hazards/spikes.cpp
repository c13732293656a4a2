/*
 * Two kinds of spikes share one set-up and take themselves away with their support: the first
 * probes for it on every step, the second keeps a reference to the wall found at room start.
 */
#include "world/hazards/spikes.h"

#include "sprites/world/hazards.h"
#include "world/wall.h"

namespace {

constexpr double root_depth = 4;

void set_up(Hazard& spike) {
    enemy_null(spike);
    spike.makesound = false;
}

}  // namespace

void obj_spike_1::create() {
    Hazard::create();
    set_up(*this);
}

void obj_spike_1::step() {
    if (same(rotation, 0) && !blocked(0, root_depth * sign(y_scale))) remove();
}

void obj_spike_2::create() {
    Hazard::create();
    set_up(*this);
}

void obj_spike_2::room_start() {
    for (const Vec2 side : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
        // Below is tried first, then above, right and left; the first wall found is the one it
        // depends on.
        surf = touching<obj_wall>(side.x, side.y);
        if (surf) return;
    }
    remove_quietly();
}

void obj_spike_2::tick() {
    if (surf.gone()) remove();
}

void add_spikes(Catalogue& catalogue) {
    catalogue.object<obj_spike_1, obj_enemy>("obj_spike_1");
    catalogue.object<obj_spike_2, obj_enemy>("obj_spike_2");
}
