#include "fuzz/random_play/watch.h"

#include <algorithm>
#include <stdexcept>

#include "core/camera.h"
#include "core/game_manager.h"
#include "frontend/services.h"
#include "player/parked_suit.h"
#include "player/player.h"
#include "world/wall.h"

namespace {

constexpr int longest_mishap = 5 * full_speed;  // In a wall, or beyond the area's edge.

/// The unseen ledge on a parked suit's arm is a step of the suit's, not a wall of the room. A suit
/// set down beside a turret reaches into the turret's box, and a cat that climbs out of the turret
/// rises onto the ledge.
bool is_suit_ledge(const Game& game, const obj_wall& wall) {
    for (const obj_vacant_suit& suit : game.all<obj_vacant_suit>()) {
        if (suit.gunplat.get() == &wall) return true;
    }
    return false;
}

/// A turret is bolted where it stands, so one that meets a wall of the room is in it for good.
bool mounted_in_wall(const Game& game, const obj_player& turret) {
    return std::ranges::any_of(turret.all_touching<obj_wall>(),
                               [&](const obj_wall* wall) { return !is_suit_ledge(game, *wall); });
}

}  // namespace

obj_player* controlled_player(const Game& game) {
    const auto* manager = game.first<GAME_MANAGER>();
    auto* player = game.first<obj_player>();
    const bool obeys = manager && manager->state == gamestate_play && player &&
                       player->under_manual_control() && player->collision_state;
    return obeys ? player : nullptr;
}

void Watch::look(const Game& game) {
    const auto* player = game.first<obj_player>();
    if (pause_menu_is_open(game)) return;
    count(outside_, player && outside_area(game, player->position()), "outside the area",
          longest_mishap);
    // A turret cannot move out of a wall, so for one it is a fault at once.
    const auto* steered = controlled_player(game);
    if (steered && steered->vehicle == vehicle_kind::turret) {
        count(walled_in_, mounted_in_wall(game, *steered), "inside a wall", 0);
    } else {
        count(walled_in_, steered && steered->blocked(), "inside a wall", longest_mishap);
    }
}

void Watch::count(int& frames, bool still_so, const std::string& plight, int longest) {
    frames = still_so ? frames + 1 : 0;
    if (frames > longest) throw std::runtime_error("the player is left " + plight);
}
