// Pipes of the cisterns. Their outlets drip once the water has sunk below them.

#include "core/effects.h"
#include "sprites/world/liquids.h"
#include "world/liquid.h"

namespace {

constexpr int shortest_wait = 30;
constexpr int wait_spread = 200;
constexpr int most_drips = 2;
constexpr Vec2 lip{0, 2};

struct obj_waterpipe1 : ACTOR {
    void create() override { frame_speed = 0; }
};

struct obj_waterpipe0 : ACTOR {
    int drip_timer = 0;
    bool dripping = true;

    void create() override {
        frame_speed = 0;
        drip_timer = random().whole(0, wait_spread);
    }

    void room_start() override {
        // Looked up once at room start, not on each tick: an outlet whose position is in liquid at
        // that moment will not drip.
        if (game().at_point<obj_lavatop>(position())) dripping = false;
    }

    void tick() override {
        if (!dripping || !count_down(drip_timer)) return;
        drip_timer = shortest_wait + random().whole(0, wait_spread);
        // The limit is shared by the outlets. The timer has already been set again, so an outlet
        // that finds two drips falling loses its turn and waits at least 30 ticks more.
        if (game().count<obj_drip>() < most_drips) spawn<obj_drip>(lip);
    }
};

}  // namespace

void add_pipes(Catalogue& catalogue) {
    catalogue.object<obj_waterpipe0, ACTOR>("obj_waterpipe0");
    catalogue.object<obj_waterpipe1, ACTOR>("obj_waterpipe1");
}
