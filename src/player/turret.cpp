/*
 * Runs the turret both as an empty object and as the player's vehicle. board copies the object's
 * place, scales and angle to the player and removes it; state_turret_enter plays the way in,
 * state_turret_idle works the trigger, and the exit states spawn a new empty turret and turn the
 * player back into the cat. Whatever must outlive such a change has to be copied across.
 */
#include "player/turret.h"

#include <algorithm>

#include "hud/services.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/common.h"
#include "sounds/core.h"
#include "sounds/player/suit.h"
#include "sprites/player/turret.h"
#include "world/movement.h"

namespace {

constexpr int full_charge = obj_player::turret_shoot_energy_max;
constexpr int charge_rate = 2;
constexpr int beep_every = 5;
constexpr int steam_gap = 10;
constexpr int stray_steam_gap = 12;
constexpr double pivot_offset = 5;
constexpr double barrel_length = 8;
constexpr double aim_line_length = 400;
constexpr double aim_line_width = 4;

Vec2 pivot(const obj_player& player) {
    return player.position() + Vec2{player.x_scale, -player.y_scale} * pivot_offset;
}

/// A turret is bolted to its mount: what would push the player (a fan's draught, a hazard's
/// knock) is taken away before the collision routine can move it.
void hold_still(obj_player& player) {
    player.hspd = player.vspd = 0;
}

// ---- Inside ----

void charge(obj_player& player) {
    int& energy = player.turret_shoot_energy;
    if (energy >= full_charge) return;
    energy += charge_rate;
    // The beep depends on where the climb starts: from 0 the steps of 2 meet a multiple of 5 at 10
    // and 20, while from 1 they meet it at 5 and 15.
    if (energy % beep_every == 0) player.game().play_sound(snd_boss2_TimerBeep, 5);
    if (energy == full_charge) player.game().play_sound(snd_hud_cooled, 5);
}

void fire(obj_player& player) {
    const double heading = player.turret_shoot_direction;
    player.turret_shoot_energy = 0;
    // Speed 1 also locks the trigger: state_turret_idle works it only at speed 0, which returns
    // when this animation is done.
    player.pose(spr_turret_shoot, 1);
    const Vec2 mouth = pivot(player) + along(heading, barrel_length);
    player.game().create<obj_turret_bullet>(mouth).rotation = heading;
}

// The tick of the release neither adds nor drains. A charge of 10 let go too early is still 10 on
// that tick, then 9, then 8, so a quick new press builds on what is left.
void work_trigger(obj_player& player) {
    if (player.key_shoot) {
        charge(player);
    } else if (!player.key_shoot_release) {
        player.turret_shoot_energy = std::max(0, player.turret_shoot_energy - 1);
    } else if (player.turret_shoot_energy >= full_charge) {
        fire(player);
    }
}

// ---- Getting in and out ----

void board(obj_vacant_turret& turret, obj_player& player) {
    start_boarding(player);
    player.vehicle = vehicle_kind::turret;
    player.cat = false;
    player.move_state = state_turret_enter;
    player.shoot_state = scr_none;
    player.hspd = player.vspd = 0;
    player.move_to(turret.position());
    player.face(sign(turret.x_scale));
    player.y_scale = turret.y_scale;
    // This mask stays until state_turret_enter has played out and puts on spr_turret_empty.
    player.mask = spr_mask_none;
    // Leaving does not clear the charge, so one left from an earlier stay is dropped here.
    player.turret_shoot_energy = 0;
    player.turret_shoot_direction = turret.shoot_angle();
    player.pose(spr_turret_enter, 0);
    player.iindex_set();
    // Last, because the lines above still read the turret.
    turret.remove();
}

void start_leaving(obj_player& player, Routine exit_state) {
    player.game().play_sound(ExitSuit, 100, {0.8, 0.9});
    UI_exitmech(player.game());
    player.move_state = exit_state;
    player.shoot_state = scr_none;
    // It starts with the next tick, so that a hit-stop does not use the animation up.
    player.pose(spr_turret_exit, 0);
}

void climb_out(obj_player& player, bool damaged) {
    hold_still(player);
    player.frame_speed = 1;
    if (!animation_done(player)) return;

    auto& turret = player.spawn<obj_vacant_turret>();
    // Without this the new turret, once undamaged, would find the cat still touching it and could
    // take it straight in again.
    turret.cat_is_touching = true;
    turret.turret_is_damaged = damaged;
    turret.depth = player.depth + 1;
    turret.x_scale = player.x_scale;
    turret.y_scale = player.y_scale;

    become_cat(player);
    player.move_state = scr_cat_jump;
    player.y_scale = 1;
    // A solid that came into the turret's box since the cat climbed in, such as the ledge of a suit
    // parked beside it, would hold the cat fast.
    const Box mount = turret.bounds();
    rise_out_of_wall(player, mount.bottom - mount.top + 1);
}

void steam(obj_vacant_turret& turret) {
    // Read before the countdown changes it. With 60 left the first test gives steam for certain;
    // with 48 left there is only a one in four chance.
    const int left = turret.turret_damage_timer;
    if (count_down(turret.turret_damage_timer)) {
        turret.turret_damage_timer = obj_vacant_turret::turret_damage_timer_max;
        turret.turret_is_damaged = false;
    } else if (left % steam_gap == 0 ||
               (left % stray_steam_gap == 0 && turret.random().one_in(4))) {
        turret.spawn<obj_steam_cloud>().hspd *= turret.x_scale;
    }
}

}  // namespace

// The order of the branches matters. A damaged turret takes nobody in, and cat_is_touching is not
// updated until the damage ends, so a cat that stepped off and came back meanwhile must step off
// once more.
void obj_vacant_turret::tick() {
    auto* player = game().first<obj_player>();
    const bool touched = player && overlaps(*player);
    if (turret_is_damaged) {
        steam(*this);
    } else if (cat_is_touching) {
        cat_is_touching = touched;
    } else if (touched && player->on_foot()) {
        board(*this, *player);
    }
    sprite = turret_is_damaged ? spr_turret_damaged : spr_turret_empty;
}

void state_turret_enter(obj_player& player) {
    hold_still(player);
    player.frame_speed = 1;
    if (!animation_done(player)) return;
    player.move_state = state_turret_idle;
    player.pose(spr_turret_shoot, 0);
    player.mask = spr_turret_empty;
    player.grounded = true;
    player_play(player.game());
}

void state_turret_idle(obj_player& player) {
    hold_still(player);
    // Dismounting is tested first, so it can also break off the animation of a shot.
    if (player.key_dismount) {
        player_exit_turret(player);
    } else if (player.frame_speed == 0) {
        work_trigger(player);
    } else if (animation_done(player)) {
        player.pose(spr_turret_shoot, 0);
    }
}

void state_turret_exit(obj_player& player) {
    climb_out(player, false);
}

void state_turret_exit_damaged(obj_player& player) {
    climb_out(player, true);
}

void player_exit_turret(obj_player& player) {
    start_leaving(player, state_turret_exit);
}

void player_exit_turret_damaged(obj_player& player) {
    start_leaving(player, state_turret_exit_damaged);
}

void draw_aim_lines(const obj_player& player) {
    const int energy = player.turret_shoot_energy;
    if (energy == 0) return;

    const Vec2 reach = along(player.turret_shoot_direction, aim_line_length);
    // At half charge each line starts half of full_charge to its own side and is 2 wide; at full
    // charge the two lie on each other.
    const Vec2 apart = along(player.turret_shoot_direction + 90, full_charge - energy);
    for (const Vec2 start : {pivot(player) + apart, pivot(player) - apart}) {
        player.graphics().line(start, start + reach, aim_line_width * energy / full_charge);
    }
}

void add_turret(Catalogue& catalogue) {
    catalogue.object<obj_vacant_turret, ACTOR>("obj_vacant_turret");
}
