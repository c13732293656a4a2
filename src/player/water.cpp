/*
 * Acts on the player's crossing of a liquid's surface and lets out its breath. check_water
 * compares touches_water with the remembered in_water, and enter_water chooses by vehicle: the cat
 * swims, the submarine dives, and the suit is hurt and repelled. player_start_breath arms the
 * breath timer, whose end is handled in breathe_out.
 */
#include "player/water.h"

#include "core/effects.h"
#include "player/damage.h"
#include "player/movement.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sounds/player/cat.h"
#include "sprites/player/cat.h"
#include "world/liquid.h"

namespace {

constexpr int short_breath = 30;
constexpr int long_breath = 120;
constexpr int held_breath = 20;
constexpr double mouth_x = 4;

constexpr double headroom = 10;
constexpr double overhang_reach = 8;
constexpr double breach_push = 0.5;

/// Moves out from under a lip that would hold the suit in the water.
void dodge_overhang(obj_player& player) {
    if (!player.blocked(0, -headroom)) return;
    for (const int side : {1, -1}) {
        if (player.blocked(side * overhang_reach, -headroom)) continue;
        while (player.blocked(0, -headroom)) player.x += side;
        return;
    }
}

void repel_suit(obj_player& player) {
    const auto* liquid = player.game().nearest<WATER>(player.position());
    player_take_hazard_damage(player, direction(liquid->position(), player.position()));
    // The damage can remove the player, and a removed one must not be moved or bounced.
    if (player.removed()) return;
    dodge_overhang(player);
    if (player.spinning()) player.spin_bounce.arm(spin_bounce_ticks);
}

/// Crossing the surface does not call off a cat that is already climbing out.
void drive_sub_with(obj_player& player, Routine state) {
    if (player.move_state != state_sub_exit) player.move_state = state;
}

void submerge(obj_player& player) {
    player.spawn<obj_splash>();
    player.game().restart_sound(Splash, 100, {0.8, 0.9});
    player.in_water = true;
    drive_sub_with(player, state_sub_swim);
}

void breach(obj_player& player) {
    // Worked out anew at each use, so the sideways push follows the vspd already raised: speeds of
    // (3, -4) become (3, -4.4), then about (3.28, -4.4).
    const auto push = [&] { return along(direction({}, {player.hspd, player.vspd}), breach_push); };
    player.vspd += push().y;
    player.hspd += push().x;
    player.game().play_sound(Splash, 100);
    player.spawn<obj_splash>();
    drive_sub_with(player, state_sub_outofwater);
}

void enter_water(obj_player& player) {
    switch (player.vehicle) {
        case vehicle_kind::cat: player_start_swim(player); break;
        // in_water stays false for the suit, so it is repelled again on each call that finds it
        // wet and not dashing.
        case vehicle_kind::suit: repel_suit(player); break;
        case vehicle_kind::submarine: submerge(player); break;
        case vehicle_kind::turret: break;
    }
}

}  // namespace

void check_water(obj_player& player) {
    const bool wet = player.touches_water();
    // A dash through the surface only puts the entry off: in_water is still false, so the first
    // wet call after the dash makes it.
    if (wet && !player.in_water && player.dashing == 0) {
        enter_water(player);
    } else if (!wet && player.in_water) {
        if (player.vehicle == vehicle_kind::submarine) breach(player);
        player.in_water = false;
    }
}

void player_start_swim(obj_player& player) {
    Game& game = player.game();
    player.sprite = spr_cat_swim_down;
    player.mask = spr_cat_idle;
    player.in_water = true;
    player.move_state = scr_cat_swim;
    player_start_breath(player);

    game.audio.stop(CatSlide);
    player.spawn<obj_splash>();
    game.play_sound(Splash, 100, {0.6, 0.7});
    if (game.random.one_in(7)) game.play_sound(CatMeow, 100, {0.9, 1.2});
}

void player_start_breath(obj_player& player) {
    player.breath_timer.arm(player.random().pick({short_breath, long_breath}));
}

void breathe_out(obj_player& player) {
    if (!player.control_state) {
        // Without control no bubble is made, and the timer is set to try again after 20.
        player.breath_timer.arm(held_breath);
        return;
    }
    const Vec2 mouth{player.x + mouth_x * player.x_scale, player.y};
    create_particles(player.game(), mouth, kind<obj_water_bubble_catbreath>,
                     player.random().one_in(6) ? 2 : 1);
    // Only the cat touching an obj_lavatop gets a new breath here; otherwise this function does
    // not arm the timer again.
    if (player.vehicle == vehicle_kind::cat && player.touching<obj_lavatop>()) {
        player_start_breath(player);
    }
}
