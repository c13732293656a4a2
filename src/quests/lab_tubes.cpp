/*
 * Gathers the lab's tanks for a scene and then moves them, with everything attached to them, one
 * step per call. The first function notes the left and right tank in the scene memory and sets the
 * depths. The hoist does not read those pointers but goes through the game's objects afresh on
 * each call. It has to be called again each tick until it returns true.
 */
#include "quests/lab_tubes.h"

#include <limits>

#include "bosses/gary/pod.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "quests/scene_memory.h"
#include "sounds/bosses/gary_pod.h"
#include "world/breakable/glass_tube.h"
#include "world/liquid.h"

namespace {

constexpr double tube_depth = 10;
constexpr double cell_depth = 11;
constexpr double far_off = 1000;  // Tanks moved out of sight are left out.
constexpr double risen_y = -48;
constexpr double lowered_by = -16;  // From where it was placed.
constexpr int hoist_shake = 5;

void move_tube(obj_lab_tube& tube, int way) {
    tube.y += way;
    for (obj_wall* wall : {tube.top.get(), tube.bottom.get()}) {
        if (wall) wall->y += way;
    }
    if (tube.sidewall_a) {
        tube.sidewall_a->y += way;
    } else {
        tube.inactive = true;
    }
    if (tube.sidewall_b) tube.sidewall_b->y += way;
}

// A rising tank arrives at a fixed height, a lowered one at a height relative to its own placing:
// placed at y 100, it has arrived at 84.
bool arrived(const obj_lab_tube& tube, int way) {
    return way < 0 ? tube.y <= risen_y : tube.y >= tube.start_position().y + lowered_by;
}

}  // namespace

void find_lab_tubes(obj_controller& quest) {
    Game& game = quest.game();
    auto& memory = scene_memory(quest);
    obj_lab_tube* left = nullptr;
    double least = std::numeric_limits<double>::max();
    for (auto& tube : game.all<obj_lab_tube>()) {
        if (tube.x < far_off && tube.x < least) {
            least = tube.x;
            left = &tube;
        }
    }
    memory.tubeleft = left;
    // Stays null when no tank stands at a different x from the left one.
    memory.tuberight = nullptr;
    for (auto& tube : game.all<obj_lab_tube>()) {
        if (left && !same(tube.x, left->x)) memory.tuberight = &tube;
        tube.depth = tube_depth;
        for (const auto& cell : tube.water) {
            if (cell) cell->depth = cell_depth;
        }
    }
    for (auto& chain : game.all<obj_tube_chain>()) chain.depth = cell_depth;
}

bool lift_lab_tubes(obj_controller& quest, int way, double* rest_height) {
    Game& game = quest.game();
    if (!game.exists<obj_lab_tube>()) return true;
    if (!game.audio.playing(snd_retract_tube)) game.play_sound(snd_retract_tube, 100);
    if (game.run.shake <= 0) shake_screen(game, hoist_shake);

    bool done = false;
    for (auto& tube : game.all<obj_lab_tube>()) {
        move_tube(tube, way);
        // The loop is not cut short at the first arrival, so the other tanks get the same move and
        // keep level with it.
        done = done || arrived(tube, way);
    }
    for (auto& cell : game.all<WATER>()) cell.y += way;
    for (auto& chain : game.all<obj_tube_chain>()) chain.y += way;
    for (auto& bubble : game.all<obj_water_bubble>()) bubble.y += way;
    for (auto& splash : game.all<obj_drip_splash>()) splash.y += way;
    if (rest_height) *rest_height += way;
    return done;
}
