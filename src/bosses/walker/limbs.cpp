/*
 * Builds the walker's telescopic arms and legs, and the claw and foot at their ends. A limb spawns
 * its tip, keeps it at `end()`, and switches it on or off as `set_length` passes a threshold. Code
 * that writes `x_scale` directly leaves the tip switched as it was. A limb that is removed takes
 * its tip with it, and `c_destroy` leaves out the clouds.
 */
#include "bosses/walker/limbs.h"

#include <cmath>

#include "core/effects.h"
#include "sounds/world/breakable.h"
#include "sprites/bosses/walker.h"

namespace {

constexpr double shortest_leg_with_foot = 0.4;
constexpr int puffs_from_a_tip = 4;
constexpr int ring_ticks = 4;

void break_off(const Ref<LimbTip>& tip, double scatter, bool quietly) {
    if (!tip) return;
    platform::Random& random = tip->random();
    for (int puff = 0; puff < puffs_from_a_tip && !quietly; ++puff) {
        const Vec2 offset{random.real(-scatter, scatter), random.real(-scatter, scatter)};
        tip->spawn<obj_bubble>(offset).depth = tip->depth + random.sign();
    }
    tip->remove();
}

}  // namespace

void LimbTip::create() {
    obj_enemy::create();
    hide = false;
    donotdestroy = true;
    hitsound = snd_rock_hit;
    stuntimer = ring_ticks;
    depth = -0.5;
    // Tips start switched off, until `set_length` finds the limb long enough.
    deactivate();
}

// The last link ends at the limb's end; what is over of the first lies hidden in the body.
void Limb::draw_links(Vec2 root) const {
    const double links = std::ceil(x_scale);
    // Turned left or down, a link would be lit from the wrong side.
    const Look link_look{.y_scale = same(rotation, 0) ? 1.0 : -1.0, .rotation = rotation};
    // At 2.5 links this draws three, starting at -4.5, 4.5 and 13.5 pixels. The last ends at 22.5,
    // the limb's end. A length of 0 draws none.
    for (double back = links; back > 0; --back) {
        graphics().sprite(sprite, 0, root + along(rotation, link * (x_scale - back)), link_look);
    }
}

void obj_boss1_arm::create() {
    claw = spawn<obj_boss1_claw>();
    x_scale = folded;
}

void obj_boss1_arm::tick() {
    if (!claw) return;
    claw->x_scale = along(rotation).x;
    claw->move_to(end());
}

void obj_boss1_arm::draw() {
    draw_links(trailing_position(*this));
}

void obj_boss1_arm::on_remove() {
    if (!c_destroy) spawn<obj_dustcloud>();
    break_off(claw.get(), 2, c_destroy);
}

void obj_boss1_arm::set_length(double links) {
    x_scale = links;
    if (claw) claw->set_active(links >= 1);
}

void obj_boss1_leg::create() {
    foot = spawn<obj_boss1_foot>();
    rotation = 270;
}

void obj_boss1_leg::draw_begin() {
    if (foot) foot->move_to(end());
}

void obj_boss1_leg::on_remove() {
    break_off(foot.get(), 3, c_destroy);
}

void obj_boss1_leg::set_length(double links) {
    x_scale = links;
    // The threshold is 3.6 pixels: a leg of 3 folds its foot away, one of 5 keeps it out.
    if (foot) foot->set_active(links >= shortest_leg_with_foot);
}

void add_walker_limbs(Catalogue& catalogue) {
    catalogue.object<LimbTip, obj_enemy>("LimbTip");
    catalogue.object<obj_boss1_claw, LimbTip>("obj_boss1_claw");
    catalogue.object<obj_boss1_foot, LimbTip>("obj_boss1_foot");
    catalogue.object<Limb, ACTOR>("Limb");
    catalogue.object<obj_boss1_arm, Limb>("obj_boss1_arm");
    catalogue.object<obj_boss1_leg, Limb>("obj_boss1_leg");
}
