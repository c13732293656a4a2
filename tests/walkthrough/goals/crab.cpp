#include "bosses/crab/crab.h"

#include <algorithm>
#include <cmath>

#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

/// A place to stand: its x, and the top of its floor.
struct Post {
    double x;
    double floor;
};

// The pool's right bank, by the door, under the mantle that turns the lobbed grenades back; and
// the step below it, from which a suit is level with the crab on the drained floor.
constexpr Post bank{281, 128};
constexpr Post step{260, 144};
constexpr double at_post = 5;
// Right of this, the crab or a grenade on the floor reaches the step: back up to the bank.
constexpr double near_x = 180;
constexpr double gun_reach = 100;

Keys fire_at(const Pilot& pilot, const CrabPhase& crab) {
    const obj_player& player = pilot.player();
    const bool level = player.y >= crab.top && player.y <= crab.bottom;
    const bool rocket = level && rocket_is_cool(pilot.game());
    const bool shoot = level && !rocket && std::abs(crab.x - player.x) < gun_reach;
    return {.shoot = shoot && pilot.tap(), .rocket = rocket && pilot.tap()};
}

Keys go_to(const Pilot& pilot, Post post, Keys keys) {
    const obj_player& player = pilot.player();
    const double to_post = post.x - player.x;
    const bool climb = post.floor < player.bounds().bottom - 4;
    if (std::abs(to_post) > at_post) {
        keys.side = steer(player, to_post);
        keys.jump = climb && (player.on_ground() ? pilot.tap() : player.vspd < 0);
    } else if (player.facing > 0 && player.on_ground()) {
        keys.side = pilot.tap() ? -1 : 0;  // A tap turns the suit with hardly a step.
    }
    return keys;
}

Post choose_post(const CrabPhase& crab) {
    const bool grenade_near =
        std::ranges::any_of(crab.grenades, [](double x) { return x > near_x; });
    const bool near = crab.x > near_x || crab.move == CrabPhase::Move::dashing || grenade_near;
    return crab.pool_drained && !near ? step : bank;
}

void fight_crab(Pilot& pilot) {
    for (CrabPhase crab; (crab = crab_phase(pilot.game())).move != CrabPhase::Move::beaten;) {
        const CrabPhase seen = pilot.seen(crab);
        pilot.act(go_to(pilot, choose_post(seen), fire_at(pilot, seen)));
    }
    // The outro: the talk and the opening doors.
    while (pilot.game().exists<obj_door1_U>()) pilot.act();
}

}  // namespace

Goal beat_crab() {
    return {.text = "beat the crab", .pursue = fight_crab, .patience = 2 * long_fight};
}

}  // namespace walkthrough
