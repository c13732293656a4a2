/*
 * Runs the props of a winter scene: furniture that animates, a stocking that swings when the
 * player brushes it, falling snow, and presents that drop and bounce. A generator releases the
 * flakes on two timers and holds a sideways drift, which each flake reads back from the first
 * generator on every tick. A present is either grounded or falling, and bounce() decides which
 * landing is its last.
 */
#include "world/props/winter_room.h"

#include <cmath>

#include "core/effects.h"
#include "player/services.h"
#include "sprites/world/winter.h"
#include "world/movement.h"

namespace {

constexpr double furniture_depth = 12;
constexpr double present_gravity = 0.1;
constexpr double present_bounce = 0.8;
constexpr double present_rest_speed = 1;
constexpr double present_hop = -1;

struct obj_xmas_stocking : ACTOR {
    static constexpr double full_swing = 20;  // Degrees.
    static constexpr double swing_loss = 0.1;
    static constexpr double swing_angle_speed = 0.5;

    double swing_angle = 0;  ///< In radians.
    double swing_energy = 0;

    void create() override { depth = 4; }

    void tick() override {
        if (touching<obj_player>()) swing_energy = full_swing;
        if (same(swing_energy, 0)) {
            rotation = 0;
            return;
        }
        // Averaging with the last rotation softens the swing. With an energy of 19.9 and an angle
        // of 0.5 the target is about 9.5 degrees, so from rest the stocking turns to about 4.8. At
        // a loss of 0.1 a tick, a full swing dies down in about 200 ticks.
        rotation = (rotation + swing_energy * std::sin(swing_angle)) / 2;
        swing_energy = approach(swing_energy, 0, swing_loss);
        swing_angle += swing_angle_speed;
    }
};

struct obj_xmas_fireplace : ACTOR {
    void create() override {
        depth = furniture_depth;
        // The stocking sets its own depth to 4 in create(), so this has to follow the spawn. 11.9
        // puts it just in front of the fireplace.
        spawn<obj_xmas_stocking>({-16, -4}).depth = depth - 0.1;
    }
    void tick() override { animate_actor(); }
};

struct obj_xmas_tree : ACTOR {
    void create() override { depth = furniture_depth; }
    void tick() override { animate_actor(); }
};

struct obj_snow_generator : ACTOR {
    static constexpr int front_period = 27;
    static constexpr int back_period = 40;
    static constexpr int columns = 38;  // Two screens.
    static constexpr double drift_speed = 0.2;

    bool snowing = true;
    int timer_front = front_period;
    int timer_back = back_period;
    int counter = 1;
    double angle = 0;
    double drift = 0;

    void create() override { visible = false; }
    void tick() override;
    void release_flake(bool front);
};

/// A near flake is larger and faster than a far one.
struct obj_snow_particle : ACTOR {
    static constexpr double angle_speed = 0.2;
    static constexpr double lost_below = 200;

    bool front = false;
    double angle = 0;

    void create() override {
        depth = 16;
        iindex = random().whole(3, 5);
        rotation = 15 * random().whole(0, 24);
    }

    void tick() override {
        // Without a generator the flakes still fall and sway, with no shared drift.
        const auto* generator = game().first<obj_snow_generator>();
        const double drift = generator ? generator->drift : 0;
        y += front ? 0.6 : 0.4;
        x += std::cos(angle) * (front ? 1.2 : 1) + drift * (front ? 0.03 : 0.02);
        angle += angle_speed;
        rotation += 0.1;
        if (y > lost_below) remove();
    }
};

void obj_snow_generator::tick() {
    // Stopping here also freezes both timers and the drift, so flakes already in the air keep the
    // last drift value.
    if (!snowing) return;
    drift = std::sin(angle);
    angle += drift_speed;
    if (--timer_front == 0) {
        timer_front = front_period;
        release_flake(true);
    }
    if (--timer_back == 0) {
        timer_back = back_period;
        release_flake(false);
    }
}

void obj_snow_generator::release_flake(bool front) {
    auto& flake = game().create<obj_snow_particle>({(counter + 0.5) * cell_size, 0});
    flake.front = front;
    // create() has picked a far frame, from 3 to 5, before front is known; a near flake swaps it
    // for one from 0 to 2.
    if (front) flake.iindex = random().whole(0, 2);
    // The uneven step scatters the flakes, and the remainder wraps them round: 36 + 3 gives 39,
    // which becomes column 1.
    counter = (counter + random().whole(3, 4)) % columns;
}

void bounce(obj_xmas_box& present) {
    present.vspd *= -present_bounce;
    present.spawn<obj_dust_cloud_land>({0, cell_size / 2.0});
    // Landing at 1.2 rebounds at -0.96 and ends the bouncing; landing at 2 rebounds at -1.6 and
    // goes on. A present that struck something while rising now has a positive speed, and must not
    // come to rest there.
    if (present.vspd < 0 && present.vspd > -present_rest_speed) {
        present.vspd = 0;
        present.grounded = true;
    }
}

}  // namespace

void obj_xmas_box::room_start() {
    grounded = on_ground();
    depth -= y / 1000;  // The lower, the further in front.
}

void obj_xmas_box::tick() {
    if (grounded) {
        grounded = on_ground();
        // A present that loses its support hops first: gravity makes this -0.9 on the next tick,
        // and it climbs about 4.5 pixels before it falls.
        if (!grounded) vspd = present_hop;
        return;
    }
    vspd += present_gravity;
    if (close_in_y(*this, vspd)) {
        bounce(*this);
    } else {
        y += vspd;
    }
}

void activate_xmas_stuff(Game& game) {
    for (auto& fireplace : game.all<obj_xmas_fireplace>()) {
        fireplace.show(spr_xmas_fireplace_on, 0.2);
    }
    for (auto& tree : game.all<obj_xmas_tree>()) tree.show(spr_xmastree, 0.5);
    // The snow goes on from wherever its timers and column counter stood.
    for (auto& generator : game.all<obj_snow_generator>()) generator.snowing = true;
}

void add_winter_room(Catalogue& catalogue) {
    catalogue.object<obj_snow_generator, ACTOR>("obj_snow_generator");
    catalogue.object<obj_snow_particle, ACTOR>("obj_snow_particle");
    catalogue.object<obj_xmas_box, ACTOR>("obj_xmas_box");
    catalogue.object<obj_xmas_fireplace, ACTOR>("obj_xmas_fireplace");
    catalogue.object<obj_xmas_stocking, ACTOR>("obj_xmas_stocking");
    catalogue.object<obj_xmas_tree, ACTOR>("obj_xmas_tree");
}
