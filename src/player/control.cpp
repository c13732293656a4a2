// Where the control flags come from, and who holds them.

#include "player/services.h"
#include "world/doors/lock_door.h"

namespace {

using platform::PadAxis;
using platform::PadButton;

constexpr double stick_threshold = 0.3;
constexpr double lock_room_middle = 130;

struct ButtonState {
    bool held;
    bool pressed;
    bool released;
};

ButtonState read_button(const platform::Input& input, Key key, PadButton button) {
    const auto& keyboard = input.keyboard;
    const auto& pad = input.pad.buttons;
    return {.held = keyboard.held(key) || pad.held(button),
            .pressed = keyboard.pressed(key) || pad.pressed(button),
            .released = keyboard.released(key) || pad.released(button)};
}

void read_directions(const Game& game, control_flags& flags) {
    const platform::Input& input = game.input;
    const auto held = [&](Key arrow, Key bound, PadButton button, double stick) {
        return input.keyboard.held(arrow) || read_button(input, bound, button).held ||
               stick > stick_threshold;
    };
    const Preferences& prefs = game.prefs;
    const Vec2 stick{input.pad.axis(PadAxis::left_x), input.pad.axis(PadAxis::left_y)};
    flags.key_right = held(keys::right, prefs.keybinding_right_key, PadButton::right, stick.x);
    flags.key_left = held(keys::left, prefs.keybinding_left_key, PadButton::left, -stick.x);
    flags.key_down = held(keys::down, prefs.keybinding_down_key, PadButton::down, stick.y);
    flags.key_up = held(keys::up, prefs.keybinding_up_key, PadButton::up, -stick.y);
}

void remember_move_state(obj_player& player) {
    if (player.move_state) player.old_move_state = player.move_state;
}

}  // namespace

control_flags read_controls(const Game& game) {
    const platform::Input& input = game.input;
    const Preferences& prefs = game.prefs;
    control_flags flags;
    read_directions(game, flags);

    const ButtonState jump = read_button(input, prefs.keybinding_jump_key, PadButton::a);
    flags.key_jump = jump.pressed;
    flags.key_jump_held = jump.held;
    flags.key_jump_release = jump.released;

    const ButtonState shoot = read_button(input, prefs.keybinding_shoot_key, PadButton::x);
    flags.key_shoot = flags.key_shoot2held = shoot.held;
    flags.key_shoot_pressed = flags.key_shoot2 = shoot.pressed;
    flags.key_shoot_release = shoot.released;

    flags.key_shoot3 = read_button(input, prefs.keybinding_rocket_key, PadButton::b).pressed;
    flags.key_dismount = read_button(input, prefs.keybinding_eject_key, PadButton::y).pressed;
    flags.key_dash =
        read_button(input, prefs.keybinding_dash_key, PadButton::right_shoulder).pressed;
    return flags;
}

void player_reset_control_flags(control_flags& flags) {
    flags = {};
}

void scr_plr_manual(obj_player& player) {
    static_cast<control_flags&>(player) = read_controls(player.game());
}

// The flags stay as the scene wrote them.
void scr_plr_auto(obj_player& /*player*/) {}

void scr_plr_avoid_doors(obj_player& player) {
    player_reset_control_flags(player);
    if (player.blocked()) {
        player.y += player.blocked(0, 1) ? -1 : 1;
        return;
    }
    if (const auto* door = player.touching<obj_door_auto_U>()) {
        if (door->on_side) return;
        player.key_right = player.x < lock_room_middle;
        player.key_left = player.x > lock_room_middle;
        return;
    }
    begin_closing_doors(player.game());
    if (player.grounded || player.vehicle == vehicle_kind::submarine) {
        player.control_state = scr_plr_auto;
    }
}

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
    if (!player || player->stopped) return;
    player_reset_control_flags(*player);
    player->stopped = true;
    remember_move_state(*player);
    player->old_shoot_state = player->shoot_state;
    player->old_frame_speed = player->frame_speed;
    player->move_state = player->collision_state = player->control_state = scr_none;
    player->frame_speed = 0;
}
