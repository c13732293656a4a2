/*
 * Builds the walker's body out of head, arms and legs, and drives them as one machine. `create`
 * sets it up hidden, and `wake` shows it and starts the first jump. From then on each tick runs
 * the routine in `state`, then the timers, which fire the gun and choose the next move. All
 * movement must go through `scr_boss1_body_move`, as the parts do not follow by themselves.
 */
#include "bosses/walker/walker.h"

#include <array>

#include "bosses/fight.h"
#include "core/effects.h"
#include "sounds/bosses/walker.h"
#include "sprites/bosses/walker.h"

namespace {

constexpr Vec2 head_offset{-3, -10};
constexpr double first_height = 24;
constexpr int first_phase_ticks = 300;
constexpr double waking_hop = -4;
constexpr double shoulder_reach = 4;
constexpr double shudder_kept = 0.8;  // Each frame.
constexpr double least_shudder = 0.5;

/// Its weapons as they unfold, and the pieces it bursts into on the fight's most crowded frame.
constexpr std::array fight_pictures{spr_boss1_grenade_gun, spr_boss1_grenade,     spr_boss1_claw,
                                    spr_boss1_charge,      spr_boss1_rail_bullet, spr_boss1_gibs};
constexpr std::array fight_sounds{RailBossExtened,   RailBossAttach, RailBossRailmovement,
                                  RailGunCharge,     RailGunShoot,   RailGunImpact,
                                  snd_boss1_head_hit};

Vec2 arm_offset(int way) {
    return {way < 0 ? -11.0 : 12.0, -6};
}

Vec2 leg_offset(int way) {
    return {6.0 * way, 11};
}

obj_boss1::Side build_side(const obj_boss1& body, int way) {
    auto& arm = body.spawn<obj_boss1_arm>();
    arm.rotation = way < 0 ? 180 : 0;
    auto& leg = body.spawn<obj_boss1_leg>();
    // Written directly, so the foot stays switched off until `wake`.
    leg.x_scale = first_height / Limb::link;
    leg.foot->x_scale = way;

    arm.depth = leg.depth = body.depth + 1;
    arm.deactivate();
    leg.deactivate();
    return {.way = way, .arm = arm, .leg = leg};
}

/// It dies down as it is drawn, so also in a pause.
Vec2 shudder(obj_boss1& body) {
    const double size = body.body_offset;
    if (size == 0) return {};
    // A shudder of 1 is drawn at 1, 0.8, 0.64 and 0.512, then drops to 0, as the next would be
    // below 0.5.
    body.body_offset = size * shudder_kept < least_shudder ? 0 : size * shudder_kept;
    return {body.random().real(-size, size), body.random().real(-size, size)};
}

}  // namespace

void scr_boss1_body_move(obj_boss1& body, Vec2 to) {
    body.move_to(to);
    for (const auto& side : body.sides) {
        side.arm->move_to(to + arm_offset(side.way));
        side.leg->move_to(to + leg_offset(side.way));
    }
    if (body.head) body.head->place(to + head_offset);
}

void obj_boss1::create() {
    visible = false;
    head = spawn<obj_boss1_head>();
    // Left comes first, since the movement code takes `sides[0]` for the left and `sides[1]` for
    // the right.
    sides = {build_side(*this, -1), build_side(*this, 1)};
    leg_height = first_height;
    // Comes after the head and sides are spawned, so that it puts them in place too.
    scr_boss1_body_move(*this, {xbegin, y - first_height});
    phase_timer.arm(phase_ticks);
    read_ahead(game(), fight_pictures, fight_sounds);
}

void obj_boss1::wake() {
    // Runs from this moment, so the opening fall is taken out of the first rest.
    phase_timer.arm(first_phase_ticks);
    xtar = x;
    ytar = y;
    hspd = 0;
    vspd = waking_hop;
    state = scr_boss1_jump;

    visible = true;
    if (head) head->set_visible(true);
    for (const auto& side : sides) {
        side.arm->activate();
        side.leg->activate();
        // The length does not change, but `set_length` also switches on the foot, which
        // `build_side` left off.
        side.leg->set_length(side.leg->x_scale);
    }
}

void obj_boss1::tick() {
    state(*this);
    if (rail_gun_timer.tick()) scr_boss1_alarm1(*this);
    if (recoil_timer.tick()) scr_boss1_alarm2(*this);
    // Ticks before the phase timer, so the alarm sees the state that a finished pause has just
    // brought in.
    pause.tick(state);
    if (phase_timer.tick()) scr_boss1_alarm11(*this);
}

void obj_boss1::draw() {
    // Drawn first, so that the hull and shoulders cover the weapons' inner ends.
    draw_weapons(*this);
    graphics().sprite(sprite, head ? head->iindex : 0, position() + shudder(*this));
    for (const auto& side : sides) {
        const Vec2 outward{side.way * shoulder_reach, 0};
        graphics().sprite(spr_boss1_shoulders, 0, trailing_position(*side.arm) + outward);
    }
}

void obj_boss1::on_remove() {
    // The head outlives it: as the room's last enemy it keeps the doors shut during the talk.
    if (head) head->set_visible(false);
    for (const auto& side : sides) {
        for (Limb* limb : std::array<Limb*, 2>{side.arm.get(), side.leg.get()}) {
            if (!limb) continue;
            // Passed on before the removal, because the limb's `on_remove` reads it to decide on
            // its clouds.
            limb->c_destroy = c_destroy;
            limb->remove();
        }
    }
    // Both loops are stopped on either kind of removal, before the quiet one returns without
    // explosion or gibs.
    game().audio.stop(railsound);
    game().audio.stop(extendsound);
    if (c_destroy) return;

    spawn<obj_enemydeath_explosion>();
    enemy_creat_gibs(*this, spr_boss1_gibs);
}

void obj_boss1::show_face(int face) const {
    if (head) head->iindex = face;
}

void add_walker(Catalogue& catalogue) {
    catalogue.object<obj_boss1, ACTOR>("obj_boss1");
}
