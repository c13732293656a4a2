/*
 * Holds the steps by which door segments pass work along their chain. Open segments close from the
 * top down, each starting its lower neighbour; closed ones open from the bottom master up, each
 * starting its upper neighbour as it goes. The links must be made before either chain runs, since
 * a segment with no lower link counts as the end.
 */
#include "world/doors/door_segments.h"

#include <utility>

#include "core/screen_effects.h"
#include "player/services.h"
#include "world/services.h"

namespace door_segments {

using State = obj_door_auto_U::State;

obj_player* player_entering(const obj_door_auto_U& door, bool cat_counts) {
    if (door.state != State::armed || screen_is_changing(door.game())) return nullptr;
    auto* player = door.game().first<obj_player>();
    if (!player || (player->cat && !cat_counts)) return nullptr;
    if (door.overlaps(*player)) return player;
    // A dash leaves the doorway in one tick, before the door has had its own.
    const Vec2 moved = player->position() - player->previous_position();
    // The door shifted by the last move meets the player now if the unshifted door met it before:
    // after a dash from 100 to 130, the door is tested 30 further on.
    return player->dashing > 0 && door.overlaps(*player, moved.x, moved.y) ? player : nullptr;
}

void walk_player_in(obj_player& player) {
    player_walk_clear_of_doors(player);
    for (auto& door : player.game().all<obj_door_auto_U>()) door.state = State::entered;
}

bool hand_on_closing(obj_door_auto_U& door) {
    // This segment is still in the count, so 1 means that no other is open in any door.
    if (!door.lower) return door.game().count<obj_door_auto_U>() == 1;
    door.lower->state = State::closing;
    door.lower->begin_closing();
    return false;
}

void link_along(obj_door1_U& door, Vec2 reach) {
    if (door.set_aside) {
        // No search finds it, so it is no other's neighbour: it must open on its own.
        door.master = true;
        return;
    }
    door.lower = segment_beside(door, reach);
    door.upper = segment_beside(door, reach * -1);
    if (!door.lower) door.master = true;
}

void take_place_once_clear(obj_door1_U& door) {
    // The sprite must be back before the test, since without one the segment has no mask and would
    // touch nobody.
    door.sprite = door.type().sprite;
    if (door.touching<obj_player>()) {
        door.sprite = SpriteId{};
        return;
    }
    door.set_aside = false;
    for (auto& closed : door.game().all<obj_door1_U>()) {
        // This segment may now lie below the old master, so every mark is cleared and linking
        // hands them out again.
        closed.master = false;
        closed.set_timer(link_timer, 1);
    }
}

bool reports(obj_door1_U& door) {
    if (door.trigger && door.trigger(door.game(), door.override_enemy_destroy)) door.flag = true;
    return door.flag;
}

bool frame_changed(obj_door1_U& door) {
    const int shown = static_cast<int>(door.frame);
    return std::exchange(door.fr_last, shown) != shown;
}

bool lift_one_frame(obj_door1_U& door) {
    if (door.frame >= door.last_frame()) return false;
    door.frame += 1;
    door.set_timer(roll_timer, frames_per_step);
    return true;
}

bool hand_on_opening(obj_door1_U& door) {
    if (door.upper) {
        door.upper->frame += 1;
        door.upper->set_timer(relay_timer, 1);
    }
    door.remove();
    door.spawn<obj_shakesmall2>();
    return !door.game().exists<obj_door1_U>() && door.game().exists<obj_player>();
}

}  // namespace door_segments
