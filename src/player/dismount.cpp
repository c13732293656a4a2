/*
 * Decides whether the cat may get out of a vehicle, and moves the suit to where there is room for
 * it. A request is refused in dangerous places; otherwise the suit stays put or backs off until
 * the space ahead is free. The player is then handed to scr_cat_vacate_suit, which carries out the
 * exit over the following ticks.
 */
#include "player/dismount.h"

#include "player/services.h"
#include "sounds/player/suit.h"
#include "world/services.h"

namespace {

constexpr double elbow_room = 16;  // The cat comes out this far ahead of the suit.
constexpr double suit_edge_margin = 24;
constexpr double door_distance = 30;
constexpr double sub_edge_margin = 16;
constexpr double sub_door_margin = 8;

/// What overlaps the player's box, grown by a margin on both sides.
template <class T>
T* beside(const obj_player& player, double margin_x, double margin_y = 0) {
    const Box box = player.bounds();
    return player.game().in_rectangle<T>({box.left - margin_x, box.top - margin_y},
                                         {box.right + margin_x, box.bottom + margin_y});
}

bool too_dangerous(const obj_player& player) {
    return player.game().run.hot_room || elevator_keeps_in_suit(player);
}

void start_leaving(obj_player& player) {
    player.cat = true;
    player_auto(player.game());
    player.move_state = scr_cat_vacate_suit;
}

void stand_clear_of_door(obj_player& player) {
    auto* door = beside<obj_shootdoor>(player, elbow_room);
    if (!door) return;
    // By a door at 100, a suit at 110 is put at 130 and one at 95 at 70. The door is shut after
    // the suit has been moved.
    player.x = door->x + (player.x > door->x ? door_distance : -door_distance);
    door->force_shut();
}

}  // namespace

void request_dismount(obj_player& player) {
    if (too_dangerous(player)) {
        player.game().play_sound(snd_suit_exit_cancel, 100);
        return;
    }
    player.hspd = player.vspd = 0;
    // This refusal makes no sound, and the suit has already been halted by then.
    if (beside<obj_switch_room>(player, suit_edge_margin) || player.plat_id) return;

    const double ahead = sign(player.x_scale);
    const auto room_ahead = [&] { return !player.blocked(ahead * elbow_room, 0); };
    if (room_ahead() && !beside<obj_shootdoor>(player, elbow_room)) {
        start_leaving(player);
    } else if (!player.blocked(-ahead * elbow_room, 0)) {
        // Also reached with room ahead when a shoot door is near; then it is the door that the
        // suit must be moved away from.
        slide_until(player, {-ahead, 0}, room_ahead);
        stand_clear_of_door(player);
        start_leaving(player);
        close_shoot_doors(player.game());
    }
}

bool may_leave_sub(const obj_player& player) {
    return !beside<obj_switch_room>(player, sub_edge_margin) &&
           !beside<obj_shootdoor>(player, sub_door_margin, sub_door_margin);
}

void close_shoot_doors(Game& game) {
    for (obj_shootdoor& door : game.all<obj_shootdoor>()) {
        if (door.state != obj_shootdoor::State::sealed) door.force_shut();
    }
}
