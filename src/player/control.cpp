// Where the control flags come from, and who holds them.

#include "core/input.h"
#include "player/services.h"
#include "player/slots.h"
#include "world/doors/lock_door.h"

namespace {

constexpr double lock_room_middle = 130;

// Keeps the last real state: an unset one is not stored over what player_play will need.
void remember_move_state(obj_player& player) {
    if (player.move_state) player.old_move_state = player.move_state;
}

/// The doorway that the player stands in, or an upright door that it has been thrown back past,
/// out between that door and the edge: the doors must not shut with the player outside them.
const obj_door_auto_U* door_in_the_way(const obj_player& player) {
    if (const auto* door = player.touching<obj_door_auto_U>()) return door;
    for (const auto& door : player.game().all<obj_door_auto_U>()) {
        // A door at 240 has its outside to the right, so a player at 250 is outside and one at 230
        // is not. A door at 130 itself has no outside and is skipped.
        const double outward = sign(door.x - lock_room_middle);
        if (!door.on_side && outward != 0 && sign(player.x - door.x) == outward) return &door;
    }
    return nullptr;
}

}  // namespace

control_flags read_controls(const Game& game) {
    const InputFlags input = get_input(game);
    control_flags flags;
    flags.key_right = input.j_right;
    flags.key_left = input.j_left;
    flags.key_down = input.j_down;
    flags.key_up = input.j_up;

    flags.key_jump = input.j_a_pressed;
    flags.key_jump_held = input.j_a;
    flags.key_jump_release = input.j_a_up;

    // One button fills both held and pressed flags, under names that do not say so: key_shoot is
    // held, key_shoot2 is the press.
    flags.key_shoot = flags.key_shoot2held = input.j_x;
    flags.key_shoot_pressed = flags.key_shoot2 = input.j_x_pressed;
    flags.key_shoot_release = input.j_x_up;

    flags.key_shoot3 = input.j_b_pressed;
    flags.key_dismount = input.j_y_pressed;
    // The menus pair this key with the select button; in play it goes with the shoulder.
    flags.key_dash = game.input.keyboard.pressed(game.prefs.keybinding_dash_key) ||
                     game.input.pad.buttons.pressed(platform::PadButton::right_shoulder);
    return flags;
}

void player_reset_control_flags(control_flags& flags) {
    flags = {};
}

void scr_plr_manual(obj_player& player) {
    // Replaces the whole flags part of the player, so nothing written into it before this lasts.
    static_cast<control_flags&>(player) = read_controls(player.game());
}

// The flags stay as the scene wrote them.
void scr_plr_auto(obj_player& /*player*/) {}

void scr_plr_avoid_doors(obj_player& player) {
    player_reset_control_flags(player);
    if (player.blocked()) {
        // The player overlaps something solid: it moves one pixel a tick, up if it is also blocked
        // one pixel lower and down if not, before the doors are considered.
        player.y += player.blocked(0, 1) ? -1 : 1;
        return;
    }
    if (const auto* door = door_in_the_way(player)) {
        if (door->on_side) return;
        player.key_right = player.x < lock_room_middle;
        player.key_left = player.x > lock_room_middle;
        return;
    }
    // May be reached on several ticks: control passes to scr_plr_auto only once the player is on
    // the ground or in a submarine.
    begin_closing_doors(player.game());
    if (player.grounded || player.vehicle == vehicle_kind::submarine) {
        player.control_state = scr_plr_auto;
    }
}

// Takes the keys away but not the movement: move_state stays in place and sees empty flags.
void player_auto(Game& game) {
    auto* player = game.first<obj_player>();
    if (!player) return;
    remember_move_state(*player);
    player->control_state = scr_plr_auto;
    player_reset_control_flags(*player);
}

void player_auto_end(Game& game) {
    auto* player = game.first<obj_player>();
    if (!player) return;
    player->control_state = scr_plr_manual;
    player_reset_control_flags(*player);
}

void player_play(Game& game) {
    auto* player = game.first<obj_player>();
    if (!player) return;
    // A state set during the stop is kept, as when player_hand_back_control chooses one just
    // before calling this.
    if (player->stopped && !player->move_state) {
        player->move_state = player->old_move_state;
        player->frame_speed = player->old_frame_speed;
    }
    player->stopped = false;
    player->control_state = scr_plr_manual;
    player->collision_state =
        player->vehicle == vehicle_kind::submarine ? sub_collisions : collisions;
}

void player_stop(Game& game) {
    auto* player = game.first<obj_player>();
    // A second stop would save the frame speed of 0 over the real one.
    if (!player || player->stopped) return;
    player_reset_control_flags(*player);
    player->stopped = true;
    remember_move_state(*player);
    player->old_shoot_state = player->shoot_state;
    player->old_frame_speed = player->frame_speed;
    player->move_state = player->collision_state = player->control_state = scr_none;
    player->frame_speed = 0;
}

void player_seat_rider(obj_player& rider) {
    // Comes first, so that old_move_state keeps what the rider was doing and not the ground state
    // set below.
    player_auto(rider.game());
    if (std::exchange(rider.dashing, 0) > 0) rider.hspd = 0;
    rider.frame_speed = obj_player::default_image_speed;
    rider.move_state = rider.vehicle == vehicle_kind::cat ? scr_cat_ground : scr_plr_ground;
}

// False during scr_plr_avoid_doors, although the keys do nothing then either.
bool player_is_held(const obj_player& player) {
    return player.control_state == scr_plr_auto;
}

void player_hand_back_control(obj_player& player, bool as_suit) {
    if (as_suit) {
        player.move_state = scr_plr_ground;
        player.shoot_state = scr_plr_canshoot;
    } else {
        player.move_state = scr_cat_ground;
        player.shoot_state = scr_none;
    }
    player_play(player.game());
}

void player_walk_clear_of_doors(obj_player& player) {
    player.control_state = scr_plr_avoid_doors;
    // Ends a dash that heads outwards, such as one to the right in the right half; a dash towards
    // the middle goes on.
    if (player.dashing > 0 && sign(player.hspd) == sign(player.x - screen_width / 2.0)) {
        player.dashing = 0;
        player.hspd = 0;
    }
}

void player_freeze_for_slide(obj_player& player) {
    // player_play puts the vehicle's own collisions back.
    player.collision_state = scr_none;
}

bool player_is_spinning(const obj_player& player) {
    return player.move_state == scr_plr_djump;
}

void player_end_falling_spin(obj_player& player) {
    if (player_is_spinning(player) && player.vspd > 0) player.move_state = scr_plr_jump;
}

void player_cut_dash(obj_player& player, int most_ticks_left) {
    // With a limit of 10, 30 ticks left become 10, while 4 stay 4.
    player.dashing = std::min(player.dashing, most_ticks_left);
}
