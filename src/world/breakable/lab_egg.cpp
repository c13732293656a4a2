// An egg of the nursery: solid until it is shot, and then it hatches.

#include "enemies/services.h"
#include "sounds/world/breakable.h"
#include "sprites/world/breakable.h"
#include "world/wall.h"

namespace {

struct obj_lab_egg_particle : ACTOR {
    void create() override {
        iindex = 1;
        frame_speed = 0.4;
    }

    void tick() override {
        // The end of the animation removes the particle, and that removal is what hatches the
        // hivefly.
        if (animate_actor()) remove();
    }

    void on_remove() override {
        if (!c_destroy) hatch_hivefly(*this);
    }
};

// A shot removes the egg, which leaves a particle to play the hatching. Setting c_destroy on
// either one beforehand breaks that chain, so it goes without a hivefly.
struct obj_lab_egg : obj_wall {
    void create() override {
        obj_wall::create();
        extends_past_edge = false;
        hitsound = snd_egg_hit;
    }

    void hit_by_gun() override { remove(); }

    void on_remove() override {
        if (!c_destroy) spawn<obj_lab_egg_particle>();
    }
};

}  // namespace

void add_lab_egg(Catalogue& catalogue) {
    catalogue.object<obj_lab_egg, obj_wall>("obj_lab_egg");
    catalogue.object<obj_lab_egg_particle, ACTOR>("obj_lab_egg_particle");
}
