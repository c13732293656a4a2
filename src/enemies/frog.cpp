/*
 * Moves a frog between land, air, water and a lab tube, with one function in `state` for each
 * stage. On land it waits, crouches, leaps and lands. The midair routine is the hub: it ends in
 * landing or in a plunge, and leaving the water or losing the tube leads back to it. `idle_timer`
 * is shared, timing the wait on land and the held frames of a swimming stroke. The room start
 * chooses the first state from what the frog touches.
 */
#include "enemies/frog.h"

#include <array>

#include "core/effects.h"
#include "enemies/services.h"
#include "sounds/enemies/frog.h"
#include "sprites/enemies/frog.h"
#include "world/breakable/glass_tube.h"
#include "world/movement.h"

namespace {

struct Hop {
    double jumpheight;
    double jumpdist;
    SoundId jumpsfx;
};

// The heights are take-off speeds. With gravity at 0.2 a speed of 4 rises about 38 pixels (3.8 +
// 3.6 + ... + 0.2) and a speed of 5 about 60.
constexpr std::array hops{Hop{4, 2, FrogJump}, Hop{5, 1, snd_frog_jump_high}};
constexpr int idle_timer_max = 60;
constexpr int first_wait = 15;
constexpr int wait_per_frog = 30;  // Keeps frogs that are created together out of step.
constexpr double grav = 0.2;
constexpr double top_vspd = 5;
constexpr double apex_vspd = 0.5;

constexpr int resting_frame = 0;
constexpr int gliding_frame = 4;
constexpr int glide_ticks = 10;
constexpr int rest_ticks = 20;
constexpr Vec2 stroke{2, -1};
constexpr double water_drag = 0.05;
constexpr double sink_speed = 1;
constexpr double sink_rate = 0.025;
constexpr double leap_from_water = -3;

constexpr Vec2 place_in_tube{8, 26};

void frog_state_idle(obj_frog& frog);
void frog_state_swim(obj_frog& frog);

void fall_if_floor_is_gone(obj_frog& frog) {
    if (!frog.on_ground()) frog.state = frog_state_midair;
}

void turn_round(obj_frog& frog) {
    frog.hspd = -frog.hspd;
    frog.turn();
}

// ---- On land ----

void take_off(obj_frog& frog) {
    const Hop& hop = hops[frog.current_hop];
    // Flips between 0 and 1, so it relies on there being exactly two hops.
    frog.current_hop = 1 - frog.current_hop;
    frog.show(spr_frog_hop_up, 0);
    frog.vspd = -hop.jumpheight;
    frog.hspd = hop.jumpdist * frog.x_scale;
    frog.game().play_sound(hop.jumpsfx, 10, {0.9, 1.1});
    frog.state = frog_state_midair;
}

void frog_state_start_hop(obj_frog& frog) {
    frog.play(spr_frog_start_hop, 0.1);
    if (frog.on_last_frame()) take_off(frog);
    // Matters to a frog that is still crouching, as one that took off is midair already. A frog
    // that falls from here has not used up its hop and makes the same one next time.
    fall_if_floor_is_gone(frog);
}

void frog_state_idle(obj_frog& frog) {
    frog.play(spr_frog_idle, 0.25);
    // Out of view the wait does not run down, so a frog does not hop away before the player gets
    // near.
    if (!frog.in_view(awake_margin)) return;

    if (count_down(frog.idle_timer)) {
        frog.idle_timer = idle_timer_max;
        frog.show(spr_frog_start_hop, frog.frame_speed);
        frog.state = frog_state_start_hop;
    }
    fall_if_floor_is_gone(frog);
    frog.initialized = true;
}

void frog_state_land(obj_frog& frog) {
    frog.play(spr_frog_land, 0.1);
    if (frog.on_last_frame()) {
        frog.show(spr_frog_idle, 0);
        frog.hspd = frog.vspd = 0;
        frog.state = frog_state_idle;
    }
    fall_if_floor_is_gone(frog);
}

// ---- In the air ----

int midair_frame(double vspd) {
    if (vspd < -apex_vspd) return 0;
    return std::abs(vspd) < apex_vspd ? 1 : 2;
}

void bounce_off_frogs(obj_frog& frog) {
    const auto* other = frog.touching<obj_frog>(frog.hspd, frog.vspd);
    if (!other) return;

    // Points from the other frog to this one. Each axis keeps its speed only in proportion: pushed
    // straight to the right, away is (1, 0), so hspd stays whole and vspd becomes 0. The other
    // frog is left to see to itself.
    const Vec2 away = along(direction(other->position(), frog.position()));
    frog.hspd = away.x * std::abs(frog.hspd);
    frog.vspd = away.y * std::abs(frog.vspd);
    frog.face(frog.hspd);
}

void land(obj_frog& frog) {
    frog.show(spr_frog_land, 0.1);
    frog.hspd = frog.vspd = 0;
    frog.state = frog_state_land;
}

// ---- In water ----

void start_swimming(obj_frog& frog) {
    frog.state = frog_state_swim;
    frog.iindex = resting_frame;
    frog.idle_timer = idle_timer_max;
    // Water takes most of the fall at once: 4 becomes 1, which is sink_speed.
    frog.vspd /= 4;
}

void plunge(obj_frog& frog) {
    start_swimming(frog);
    splash_at_surface(frog, 0.8);
    const double below = frog.bounds().bottom + 2;
    for (const double side : {-4, 0, 4}) {
        frog.game().create<obj_water_bubble_catbreath>({frog.x + side, below});
    }
}

void leave_water(obj_frog& frog) {
    frog.state = frog_state_midair;
    frog.idle_timer = idle_timer_max;
    if (!frog.initialized) return;
    // A frog on its way up leaps clear, about 21 pixels under midair gravity. One whose water has
    // gone from around it while it sank just falls.
    if (frog.vspd < 0) frog.vspd = leap_from_water;
    splash_at_surface(frog, 1);
}

/// Moves on from a held frame of the stroke, with a breath.
void leave_frame(obj_frog& frog, int held_frame, int next_hold) {
    frog.iindex = held_frame + 1;
    frog.idle_timer = next_hold;
    frog.spawn<obj_water_bubble_catbreath>();
}

void swim_stroke(obj_frog& frog) {
    frog.sprite = spr_frog_swim;
    frog.frame_speed = 0.2;
    // Returning early skips both the animation and the drag, so the frog holds this frame and
    // glides at the speed it has left.
    if (frog.on_frame(gliding_frame)) {
        if (count_down(frog.idle_timer)) leave_frame(frog, gliding_frame, rest_ticks);
        return;
    }

    // Comes before the push below, so the first tick of a stroke moves at the full 2. Drag alone
    // would take 40 ticks to stop it.
    frog.hspd = approach(frog.hspd, 0, water_drag);
    if (!frog.on_frame(resting_frame)) {
        frog.animate_actor();
    } else if (count_down(frog.idle_timer)) {
        leave_frame(frog, resting_frame, glide_ticks);
        frog.hspd = stroke.x * frog.x_scale;
        frog.vspd = stroke.y;
    }
}

void frog_state_swim(obj_frog& frog) {
    if (frog.touches_water()) {
        swim_stroke(frog);
        // Works against the stroke's lift: from -1 the frog stops rising after 40 ticks and sinks
        // at full speed after 80.
        frog.vspd = approach(frog.vspd, sink_speed, sink_rate);
        if (frog.blocked(frog.hspd, 0)) turn_round(frog);
        frog.x += frog.hspd;
        move_or_stop_y(frog, frog.vspd);
    } else {
        leave_water(frog);
    }
    // Set last, because leave_water above must still see whether an earlier tick had set it.
    frog.initialized = true;
}

// ---- In a lab tube ----

void frog_state_tubefloat(obj_frog& frog) {
    if (!frog.touches_water()) {
        frog.state = frog_state_midair;
        return;
    }
    frog.bob.tick(frog);
}

void float_in(obj_frog& frog, const obj_lab_tube& tube) {
    frog.start_in(frog_state_tubefloat);
    frog.show(spr_frog_tubefloat, 0.1);
    frog.move_to(tube.position() + place_in_tube);
    // Read after the move, so that the bobbing centres on the place in the tube and not on where
    // the room put the frog.
    frog.bob.float_y = frog.y;
}

}  // namespace

void drop_frog_from(const GameObject& tube) {
    if (auto* frog = tube.touching<obj_frog>()) frog->state = frog_state_midair;
}

void frog_state_midair(obj_frog& frog) {
    frog.sprite = spr_frog_hop_up;
    frog.iindex = midair_frame(frog.vspd);
    // Clamped after gravity is added, so the high hop's 5 becomes 4.8 and loses nothing to the
    // limit.
    frog.vspd = clamp(frog.vspd + grav, -top_vspd, top_vspd);
    bounce_off_frogs(frog);

    if (close_in_x(frog, frog.hspd)) turn_round(frog);
    frog.x += frog.hspd;
    move_or_stop_y(frog, frog.vspd);

    if (frog.on_ground()) land(frog);
    // Checked after landing so that water wins when the frog meets floor and water in the same
    // tick.
    if (frog.touches_water()) plunge(frog);
}

void obj_frog::create() {
    obj_enemy::create();
    start_in(frog_state_idle);
    stun_sprite = spr_frog_stun;
    hitsound = snd_frog_hit;
    // Taking the count to include this frog, the first waits 15 ticks, the second 45 and the third
    // 75.
    idle_timer = first_wait + wait_per_frog * (game().count<obj_frog>() - 1);
}

void obj_frog::room_start() {
    initialized = false;
    // The tube is tested before the water, since a frog floating in a tube touches water as well
    // and would otherwise start to swim.
    if (const auto* tube = touching<obj_lab_tube>()) {
        float_in(*this, *tube);
    } else if (touches_water()) {
        sprite = spr_frog_hop_up;
        start_swimming(*this);
        // start_swimming sets only `state`. Without this line init_state would still name the idle
        // routine from create.
        init_state = state;
    } else {
        drop_to_floor(*this);
    }
}

void add_frog(Catalogue& catalogue) {
    catalogue.object<obj_frog, obj_enemy>("obj_frog");
}
