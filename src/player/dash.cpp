/*
 * Runs the suit's dash from the key press to the cooldown. Starting one keeps the interrupted move
 * routine and puts the dash's own in its place, which brakes and moves the player and leaves
 * streaks behind. When its counter runs out, the kept routine comes back. While that counter,
 * `dashing`, is above 0, gravity is held off and a hit does not count.
 */
#include "hud/ui_manager.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/suit.h"
#include "sprites/player/suit.h"
#include "world/movement.h"

namespace {

constexpr double dash_speed = 10;
constexpr double dash_drag = 1;
constexpr int dash_ticks = 8;
constexpr int dash_cooldown = 20;
constexpr double streak_frame_speed = 0.4;

/// The streak that each tick of a dash leaves.
struct obj_dash : ACTOR {
    void create() override {
        frame_speed = streak_frame_speed;
        if (const auto* player = game().first<obj_player>()) {
            x_scale = player->facing;
        } else {
            remove();
        }
    }

    void tick() override {
        animate_actor();
        if (iindex + frame_speed >= frame_count() - platform::tolerance) remove();
    }
};

void end_dash(obj_player& player) {
    // The hopper gives the spin back.
    const bool respin = player.hopper && player.dash_return_state == scr_plr_djump;
    player.move_state = respin ? scr_plr_jump : player.dash_return_state;
    player.dashcool = dash_cooldown;
}

}  // namespace

bool scr_plr_dash(obj_player& player) {
    // The cooldown is counted first, so that it runs down even on ticks without the key.
    if (!count_down(player.dashcool) || !player.a_dash || !player.key_dash) return false;

    player.hspd = dash_speed * player.facing;
    player.dashing = dash_ticks;
    if (auto* ui = player.game().first<UI_MANAGER>()) ui->dashindex = 0;
    player.dash_return_state = player.move_state;
    player.move_state = player_state_dash;
    player.game().play_sound(snd_dash, 100);
    return true;
}

void player_state_dash(obj_player& player) {
    player.sprite = spr_mech_dash;
    player.hspd = approach(player.hspd, 0, dash_drag);
    player.vspd = 0;
    // A wall zeroes the counter further down, so a blocked dash also ends here, a tick later, and
    // still gets its cooldown.
    if (count_down(player.dashing)) {
        end_dash(player);
        return;
    }
    player.spawn<obj_dash>();
    // The collision routine moves it as far again, and the maps are laid out for that reach.
    if (move_or_stop_x(player, player.hspd)) player.dashing = 0;
}

void add_dash(Catalogue& catalogue) {
    catalogue.object<obj_dash, ACTOR>("obj_dash");
}
