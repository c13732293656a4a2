#include <cmath>

#include "core/quest.h"
#include "walkthrough/goals/reflexes.h"
#include "world/stations/elevator.h"

namespace walkthrough {

namespace {

constexpr double deck_middle = 112;  // From the lift's origin.
constexpr double dodge_distance = 40;

bool has_landed(const Pilot& pilot) {
    const auto* lift = pilot.game().first<obj_demo_end_elevator_big>();
    return lift && lift->landed() && !running_quest(pilot.game());
}

/// The nearest falling shot straight overhead, if any.
const obj_enemy* shot_overhead(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    const obj_enemy* nearest = nullptr;
    for (const obj_enemy& enemy : pilot.game().all<obj_enemy>()) {
        if (!enemy.visible || enemy.y > player.y || std::abs(enemy.x - player.x) > cell_size) continue;
        if (!nearest || enemy.y > nearest->y) nearest = &enemy;
    }
    return nearest;
}

/// Steps out from under what falls, or back toward the middle of the deck.
Keys keep_clear(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    const auto* lift = pilot.game().first<obj_demo_end_elevator_big>();
    const double middle = lift ? lift->x + deck_middle : player.x;
    if (const obj_enemy* shot = shot_overhead(pilot)) {
        const int away = player.x < middle ? 1 : -1;
        return {.side = steer(player, shot->x + away * dodge_distance - player.x)};
    }
    return {.side = steer(player, middle - player.x)};
}

void fight_on_the_lift(Pilot& pilot) {
    while (!has_landed(pilot)) {
        const obj_enemy* foe = nearest_foe(pilot);
        const auto keys = foe ? aim_at(pilot, *foe) : std::nullopt;
        pilot.act(keys.value_or(keep_clear(pilot)));
    }
}

}  // namespace

Goal ride_out_the_lift_fight() {
    return {.text = "ride out the fight on the lift", .pursue = fight_on_the_lift,
            .patience = 4 * long_fight};
}

}  // namespace walkthrough
