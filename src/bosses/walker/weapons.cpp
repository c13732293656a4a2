// The walker's grenade turrets and its rail gun.

#include "bosses/walker/projectiles.h"
#include "bosses/walker/walker.h"
#include "core/effects.h"
#include "sounds/bosses/walker.h"
#include "sprites/bosses/walker.h"

namespace {

// What the phase timer reads at each step of a volley.
constexpr int turrets_out = 160;
constexpr int turrets_aim = 130;
constexpr int turrets_fire = 100;
constexpr int turrets_in = 40;

constexpr double aimed_frame = 1;
constexpr double firing_frame = 2;
constexpr double turret_frames = 3;
constexpr double barrel_length = 20;
constexpr Vec2 grenade_speed{1.6, -0.5};
constexpr int recoil_ticks = 4;

// What the rail gun's timer reads as a shot comes nearer.
constexpr int first_shot = 90;
constexpr int charge_shows = 50;
constexpr int pilot_looks_up = 40;
constexpr int charge_sounds = 35;
constexpr int hull_shudders = 25;
constexpr int charge_full = 2;

// These are values of turretc_off. Deploying starts it at -3 and slides by 2 through -1 and 1 to
// 3. Stowing from 4 passes 2, 0, -2, -4 and -6 and stops at -8.
constexpr int gun_stowed = -8;
constexpr int gun_out = 3;
constexpr int gun_slide = 2;
constexpr double last_charge_frame = 22;

// ---- Grenade turrets ----

/// Smoke at a distance out along an arm, blown outward.
obj_bubble& puff(const obj_boss1::Side& side, double out, int frame, Vec2 speed) {
    auto& smoke = side.arm->spawn<obj_bubble>({side.way * out, 0});
    smoke.frame = frame;
    smoke.hspd = side.way * speed.x;
    smoke.vspd = speed.y;
    smoke.depth = side.arm->depth;
    return smoke;
}

void show_turrets(obj_boss1& body) {
    for (auto& side : body.sides) {
        // Decided afresh for each volley. Firing, stowing and drawing all skip a side whose
        // turret_vis is off, so a turret without room takes no part.
        side.turret_vis = side.way < 0 ? body.has_room_left() : body.has_room_right();
        if (side.turret_vis) puff(side, barrel_length, 1, {2, 0.5});
    }
    body.body_offset = 1;
}

void aim_turrets(obj_boss1& body) {
    // The first call sets the aimed frame, and later ones make the turrets tremble. With
    // shake_timer at 2, two calls count it down to 0 and the third flips turret_off between 1 and
    // 0.
    if (body.turretfr != aimed_frame) {
        body.turretfr = aimed_frame;
        body.turret_off = 1;
    } else if (count_down(body.shake_timer)) {
        body.shake_timer = 2;
        body.turret_off = 1 - body.turret_off;
    }
}

void fire_turrets(obj_boss1& body) {
    body.turret_off = 0;
    body.turretfr = firing_frame;
    body.show_face(walker_face::busy);
    for (auto& side : body.sides) {
        if (!side.turret_vis) continue;
        side.turret_off = -2;
        body.recoil_timer.arm(recoil_ticks);
        body.body_offset = 2;
        puff(side, barrel_length, 1, {2, -0.5});
        puff(side, barrel_length, 2, {1.5, 1});

        auto& grenade = side.arm->spawn<obj_boss1_grenade>({side.way * barrel_length, 0});
        grenade.hspd = side.way * grenade_speed.x;
        grenade.vspd = grenade_speed.y;
    }
}

void stow_turrets(obj_boss1& body) {
    for (auto& side : body.sides) {
        if (!side.turret_vis) continue;
        side.turret_vis = false;
        puff(side, 4, 1, {2, 0.5});
        body.body_offset = 1;
    }
    body.show_face(walker_face::calm);
}

void recover_turrets(obj_boss1& body) {
    for (auto& side : body.sides) {
        // A side at rest is skipped and does not arm the timer, which ends the chain: -2 becomes
        // -1 and then 0, each step arming again, and the next run finds nothing to do.
        if (side.turret_off == 0) continue;
        puff(side, 12, 3, {1, 0});
        side.turret_off -= sign(side.turret_off);
        body.recoil_timer.arm(recoil_ticks);
    }
}

// ---- Rail gun ----

void slide_rail_gun(obj_boss1& body, int by, double smoke_below) {
    body.spawn<obj_bubble>({0, smoke_below});
    body.turretc_off += by;
    body.recoil_timer.arm(recoil_ticks);
}

void draw_rail_gun(const obj_boss1& body) {
    const Vec2 mount{body.x, trailing_position(body).y + body.turretc_off};
    const int left = body.rail_gun_timer.left();
    // An idle timer reads -1 and so falls outside the range. The frame runs from 0 at 50 ticks
    // left to 22 at 2 left; at 26 left it is 22 * 24 / 48 = 11.
    if (body.state == scr_boss1_homing && left >= charge_full && left <= charge_shows) {
        const double frame =
            last_charge_frame * (charge_shows - left) / (charge_shows - charge_full);
        body.graphics().sprite(spr_boss1_charge, frame, mount + Vec2{0, 24});
    }
    if (body.turretc_vis) {
        body.graphics().sprite(spr_boss1_grenade_gun, 0, mount, {.y_scale = -1, .rotation = 270});
    }
}

}  // namespace

// Needs a call for each reading of the phase timer: showing, firing and stowing each test for one
// exact value, and a skipped reading would leave out that step.
void work_turrets(obj_boss1& body) {
    const int left = body.phase_timer.left();
    if (left == turrets_out) show_turrets(body);
    if (left <= turrets_aim && left > turrets_fire) aim_turrets(body);
    if (left == turrets_fire) fire_turrets(body);
    if (left == turrets_in) stow_turrets(body);

    // Frames 0 and 1 hold still. Firing sets 2, and from that same call on, ten steps of 0.1 lead
    // to 3, where the turrets return to frame 0. The tolerance absorbs rounding in the sums.
    if (body.turretfr <= aimed_frame) return;
    body.turretfr += 0.1;
    if (body.turretfr >= turret_frames - platform::tolerance) body.turretfr = 0;
}

void deploy_rail_gun(obj_boss1& body) {
    body.turretc_vis = true;
    body.turretc_off = -gun_out;
    body.rail_gun_timer.arm(first_shot);
    body.recoil_timer.arm(recoil_ticks);
}

void warn_of_rail_gun(obj_boss1& body) {
    const int left = body.rail_gun_timer.left();
    if (left < pilot_looks_up && body.head && body.head->iindex == walker_face::busy) {
        body.show_face(body.random().pick({walker_face::calm, walker_face::gloating}));
    }
    if (left == charge_sounds) body.game().play_sound(RailGunCharge, 100, {0.4, 0.6});
    if (left < hull_shudders) body.body_offset = 1;
}

void scr_boss1_alarm1(obj_boss1& body) {
    // Outside the homing state the shot is dropped and the timer is not armed again, so the run of
    // shots ends here.
    if (body.state != scr_boss1_homing) return;
    // Kicks the gun back to 2. That is below gun_out, so the next slide takes it to 4, where it
    // rests until another shot.
    body.turretc_off = 2;
    body.recoil_timer.arm(recoil_ticks);
    body.rail_gun_timer.arm(body.random().whole(71, 80));

    auto& smoke = body.spawn<obj_bubble>({0, 18});
    smoke.depth = body.depth - 1;
    smoke.hspd = 0;
    smoke.vspd = 1;
    body.spawn<obj_boss1_rail_bullet>({-obj_boss1_rail_bullet::breadth / 2.0, 18});
    body.game().play_sound(RailGunShoot, 100, {0.9, 1.6});
    body.body_offset = 2;
    body.show_face(walker_face::busy);
}

// The rail gun and the turrets share the recoil timer, so the state decides whose movement a call
// carries on: the gun slides in while homing ends, out while homing or in scr_none, and in other
// states the turrets recover.
void scr_boss1_alarm2(obj_boss1& body) {
    if (body.state == scr_boss1_homing_end) {
        if (body.turretc_off > gun_stowed) slide_rail_gun(body, -gun_slide, 16);
    } else if (body.state == scr_boss1_homing || body.state == scr_none) {
        const bool sliding_out = body.turretc_vis && body.turretc_off < gun_out;
        if (sliding_out) slide_rail_gun(body, gun_slide, body.turretc_off + 16);
    } else {
        recover_turrets(body);
    }
}

void draw_weapons(const obj_boss1& body) {
    draw_rail_gun(body);
    for (const auto& side : body.sides) {
        if (!side.turret_vis) continue;
        // side.turret_off shifts one turret sideways in recoil, while body.turret_off shifts both
        // vertically as they tremble.
        const Vec2 offset{2.0 * side.way + side.turret_off, static_cast<double>(body.turret_off)};
        body.graphics().sprite(spr_boss1_grenade_gun, body.turretfr, side.arm->position() + offset,
                               {.x_scale = static_cast<double>(side.way)});
    }
}
