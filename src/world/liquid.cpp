#include "world/liquid.h"

#include "core/effects.h"
#include "sprites/world/ground.h"

namespace {

constexpr double ripple_speed = 0.05;
constexpr int bubble_wait = 90;
constexpr int bubble_wait_spread = 30;
constexpr int bubble_scatter = 2;
constexpr int most_bubbles = 3;

double cell_of(double position) {
    return (position - cell_size / 2.0) / cell_size;
}

}  // namespace

void obj_lavatop::create() {
    frame_speed = frame_count() > 1 ? ripple_speed : 0;
    // Neighbours start a frame apart, so that the ripple travels.
    iindex = wrap(cell_of(x) + cell_of(y), 0, frame_count());
}

void par_water_bubbler::create() {
    bubble_timer = random().whole(0, bubble_wait);
}

void par_water_bubbler::tick() {
    if (!touching<obj_lavatop>() || !count_down(bubble_timer)) return;
    bubble_timer = bubble_wait + random().whole(0, bubble_wait_spread);

    const auto scatter = [&] { return random().whole(-bubble_scatter, bubble_scatter); };
    const Vec2 at{x + scatter(), y + scatter()};
    create_particles(game(), at, kind<obj_water_bubble>, random().whole(1, most_bubbles));
}

void add_liquid(Catalogue& catalogue) {
    catalogue.object<WATER, ACTOR>("WATER");
    catalogue.object<obj_lavatop, WATER>("obj_lavatop").culled = true;
    catalogue.object<par_water_bubbler, ACTOR>("par_water_bubbler");
}
