/*
 * Carries the player from the cat into a submarine, drives it, and brings the cat out again. The
 * stages follow one another through `move_state`: the entering animation ends by taking the helm,
 * swimming leads to the exit or out of the water, and the exit ends by making the cat and an empty
 * hull. The hull's hit points live in `run.sub_hp` while the player is aboard, and in the hull
 * object otherwise. An empty hull bobs until a player on foot touches it, which starts the entry
 * again.
 */
#include "player/submarine.h"

#include <algorithm>
#include <numbers>

#include "core/effects.h"
#include "hud/services.h"
#include "player/dismount.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/submarine.h"
#include "sounds/player/suit.h"
#include "sprites/player/submarine.h"
#include "world/liquid.h"

namespace {

constexpr double sub_movespd = 2.4;
constexpr double sub_accel = 0.1;
constexpr double sub_drag = 0.01;
constexpr double standstill = 0.1;
constexpr double idle_frame_speed = 0.5;
constexpr double rebound = -0.6;
constexpr double hop = 2;
constexpr double wall_clearance = 8;

constexpr int wake_gap = 6;
constexpr Vec2 screw{-15, -4};
constexpr double idle_motor_pitch = 0.6;
constexpr double idle_motor_gain = 0.25;
constexpr double motor_glide = 0.005;  // Of pitch, each tick.
constexpr double motor_fade_ms = 30;

constexpr double hull_depth = -5;  // In front of the water, behind the cat.
constexpr Vec2 empty_hull_offset{0, 2};
constexpr double bob_height = 4;
constexpr double bob_speed = 0.025;
constexpr double water_above = 8;

double speed_of(const obj_player& sub) {
    return std::hypot(sub.hspd, sub.vspd);
}

// ---- Driving ----

Vec2 held_direction(const obj_player& sub) {
    // Opposite keys cancel out, and down is positive.
    return {static_cast<double>(sub.xaxis()), static_cast<double>(sub.key_down - sub.key_up)};
}

void steer(obj_player& sub, Vec2 held) {
    const bool coasting = held == Vec2{};
    // The keys give only a direction, so a diagonal is no faster: each axis then aims for about
    // 1.7. Each axis closes in by 0.1 a tick, or by 0.05 when coasting, so full speed along one
    // axis takes 24 ticks to reach and 48 to lose.
    const Vec2 target = coasting ? Vec2{} : along(direction({}, held), sub_movespd);
    const double accel = coasting ? sub_accel / 2 : sub_accel;
    sub.hspd = approach(sub.hspd, target.x, accel);
    sub.vspd = approach(sub.vspd, target.y, accel);
}

void leave_wake(obj_player& sub) {
    if (!count_down(sub.wake_timer)) return;
    sub.wake_timer = wake_gap;
    // The timer restarts even at a standstill, but then no bubble appears. `x_scale` mirrors the
    // screw to the side away from the bow.
    if (speed_of(sub) > 0) sub.spawn<obj_water_bubble_catbreath>({screw.x * sub.x_scale, screw.y});
}

void run_motor(obj_player& sub, double speed) {
    auto& audio = sub.game().audio;
    // The sound is started only when it is not playing, so the stored voice stays in use from tick
    // to tick.
    if (!audio.playing(snd_sub_motor)) sub.sub_motor_sfx = sub.game().play_sound(snd_sub_motor, 5);
    const Voice motor = sub.sub_motor_sfx;
    // At a speed of 2.4 the pitch aims for 1.8. From the idle 0.6 that takes 240 ticks, so the
    // motor winds up slowly, while the gain is already full at a speed of 0.75.
    audio.set_pitch(motor, approach(audio.pitch(motor), idle_motor_pitch + speed / 2, motor_glide));
    audio.fade(motor, std::min(1.0, idle_motor_gain + speed), motor_fade_ms);
}

// ---- Walls. Under half a pixel a tick it takes no step, and so does not bounce ----

/// One pixel sideways, over or under a corner if need be. False at a wall.
bool step_sideways(obj_player& sub, double side) {
    // Level is tried first, so the boat changes height only when the straight way is shut.
    for (const double dy : {0, -1, 1}) {
        if (sub.blocked(side, dy)) continue;
        sub.move_by({side, dy});
        return true;
    }
    return false;
}

void move_sideways(obj_player& sub) {
    // The whole step is taken if its end is free. If not, the boat creeps pixel by pixel until it
    // is stopped, and the speed turns back at 60 percent: 2 becomes -1.2.
    if (!sub.blocked(sub.hspd, 0)) {
        sub.x += sub.hspd;
        return;
    }
    for (long steps = std::lround(std::abs(sub.hspd)); steps > 0; --steps) {
        if (step_sideways(sub, sign(sub.hspd))) continue;
        sub.hspd *= rebound;
        return;
    }
}

void move_vertically(obj_player& sub) {
    if (!sub.blocked(0, sub.vspd)) {
        sub.y += sub.vspd;
        return;
    }
    // Unlike sideways motion, this has no way round corners. The count is fixed before the loop,
    // and the speed is reversed only after it, so the steps all go the old way.
    const long steps = std::lround(std::abs(sub.vspd));
    for (long taken = 0; taken < steps && !sub.blocked(0, sign(sub.vspd)); ++taken) {
        sub.y += sign(sub.vspd);
        sub.grounded = false;
    }
    if (steps > 0) sub.vspd *= rebound;
}

// ---- Getting in and out ----

void take_the_helm(obj_player& player) {
    player.vehicle = vehicle_kind::submarine;
    player.cat = false;
    player.move_state = state_sub_swim;
    player.shoot_state = scr_plr_canshoot_sub;
    player.pose(spr_player_sub, 0);
    player.mask = spr_player_sub;
    player.hspd = player.vspd = 0;
    // The mask has just become the submarine's, which can overlap a wall that the former body
    // cleared. Upward is tried first, and downward only if that fails.
    if (!slip_out_of_wall(player, {0, -wall_clearance})) {
        slip_out_of_wall(player, {0, wall_clearance});
    }
    player_play(player.game());
}

void board(obj_vacant_sub& hull, obj_player& player) {
    start_boarding(player);
    player.cat = false;
    player.in_water = true;
    player.move_state = state_sub_enter;
    player.shoot_state = scr_none;
    player.hspd = player.vspd = 0;
    // This undoes the offset that leave_hull_behind() adds. A hull at (100, 52) puts the player at
    // (100, 50), and leaving there puts the new hull back at (100, 52).
    player.move_to(hull.position() - empty_hull_offset);
    player.face(sign(hull.x_scale));
    player.pose(spr_sub_enter, 1);
    player.iindex_set();
    player.mask = spr_player_sub;

    hull.game().run.sub_hp = hull.hp;
    hull.remove();
    UI_entersub(hull.game());
}

void leave_hull_behind(const obj_player& player) {
    auto& hull = player.spawn<obj_vacant_sub>(empty_hull_offset);
    // The new hull overlaps the cat, so without this it could take the cat straight back in. The
    // lines below replace the full hit points and the depth that create() gave it.
    hull.cat_is_touching = true;
    hull.hp = player.game().run.sub_hp;
    hull.depth = player.depth + 1;
    hull.x_scale = player.x_scale;
}

void bob(obj_vacant_sub& hull) {
    const double old_y = hull.y;
    hull.y = hull.ycenter + bob_height * std::sin(hull.angle);
    hull.angle = wrap(hull.angle + bob_speed, 0, 2 * std::numbers::pi);
    // A step into something solid, or to where no water lies 8 pixels above, is undone. The angle
    // still advances, so the hull moves again once the wave brings it to an allowed height. A full
    // wave takes about 251 ticks.
    if (hull.blocked() || !hull.touching<WATER>(0, -water_above)) hull.y = old_y;
}

void hide_duplicate_subs(obj_vacant_sub& hull) {
    if (!hull.record_for_dump("hide_duplicate_subs")) hull.hide_duplicates = true;
}

}  // namespace

void state_sub_enter(obj_player& player) {
    player.sprite = spr_sub_enter;
    player.frame_speed = 1;
    if (animation_done(player)) take_the_helm(player);
}

void state_sub_swim(obj_player& player) {
    player.vehicle = vehicle_kind::submarine;
    player.shoot_state = scr_plr_canshoot_sub;
    const Vec2 held = held_direction(player);
    steer(player, held);
    leave_wake(player);

    const double speed = speed_of(player);
    const bool idle = speed < standstill && held == Vec2{};
    player.sprite = idle ? spr_player_sub_idle : spr_player_sub;
    player.frame_speed = idle ? idle_frame_speed : speed;
    // While it fires it keeps its facing, so that it can back away.
    if (!player.key_shoot2held) player.face(player.xaxis());
    run_motor(player, speed);

    // Leaving is tested before surfacing, so a permitted dismount wins if both fall in the same
    // tick.
    if (player.key_dismount && may_leave_sub(player)) {
        player_exit_sub(player);
    } else if (!player.in_water) {
        player.vspd -= hop;
        player.move_state = state_sub_outofwater;
    }
}

void state_sub_outofwater(obj_player& player) {
    player.vehicle = vehicle_kind::submarine;
    // There is no steering out of the water. The drag is 0.005 a tick in the air and 0.015 in all
    // on the ground, where a slide at 2.4 lasts 160 ticks.
    player.hspd = approach(player.hspd, 0, sub_drag / 2);
    player.vspd += obj_player::grav;
    player.grounded = player.on_ground();
    if (!player.grounded) return;

    player.hspd = approach(player.hspd, 0, sub_drag);
    if (player.key_dismount) {
        player_exit_sub(player);
        player.vspd = 0;
    }
}

void player_exit_sub(obj_player& player) {
    Game& game = player.game();
    close_shoot_doors(game);
    game.play_sound(ExitSuit, 100, {0.8, 0.9});
    UI_exitsub(game);
    // This only starts the exit. The player becomes the cat in state_sub_exit(), once the
    // animation is done, and cannot shoot until then.
    player.move_state = state_sub_exit;
    player.shoot_state = scr_none;
    player.pose(spr_sub_exit, 1);
}

void state_sub_exit(obj_player& player) {
    if (!animation_done(player)) return;

    // The cat comes first: a hull created while the player's vehicle is still the submarine
    // removes itself, and the water test below is meant for the new body.
    become_cat(player);
    player.in_water = player.touches_water();
    player.move_state = player.in_water ? scr_cat_swim : scr_cat_jump;
    if (!player.in_water) player.vspd = -hop;
    leave_hull_behind(player);
    close_shoot_doors(player.game());
}

void sub_collisions(obj_player& player) {
    move_sideways(player);
    move_vertically(player);
}

void player_start_in_sub(obj_player& player) {
    Game& game = player.game();
    // The last one sank, and this is a new one.
    if (game.run.sub_hp <= 0) game.run.sub_hp = game.run.sub_hp_max;
    show_gun(game, false);
    // A new player skips the entering animation and is at the helm at once.
    take_the_helm(player);
    UI_entersub(game);
}

void obj_vacant_sub::create() {
    depth = hull_depth;
    hp = game().run.sub_hp_max;
    // bob() measures from this fixed centre, so the hull does not drift as it rises and sinks.
    ycenter = y;
    const auto* player = game().first<obj_player>();
    if (player && player->vehicle == vehicle_kind::submarine) remove();
}

void obj_vacant_sub::room_start() {
    const auto* player = game().first<obj_player>();
    if (!hide_duplicates || !player) return;
    const Vec2 cat = player->position();
    const auto* other = game().nearest<obj_vacant_sub>(cat, this);
    // Each marked hull compares itself with the nearest other one. With hulls 30 and 50 pixels
    // from the player, the one at 50 finds 30 and goes, and the one at 30 stays.
    if (other && distance(cat, other->position()) <= distance(cat, position())) remove();
}

void obj_vacant_sub::tick() {
    auto* player = game().first<obj_player>();
    const bool touched = player && overlaps(*player);
    // While this flag is set the hull neither boards nor bobs. The tick in which contact ends also
    // decides whether it can be used again.
    if (cat_is_touching) {
        cat_is_touching = touched;
        if (!touched && !touches_water()) cat_can_enter = false;
    } else if (cat_can_enter && touched && player->on_foot()) {
        board(*this, *player);
    } else if (cat_can_enter) {
        bob(*this);
    }
}

void add_submarine(Catalogue& catalogue) {
    catalogue.object<obj_vacant_sub, ACTOR>("obj_vacant_sub");
    catalogue.method("hide_duplicate_subs", hide_duplicate_subs);
}
