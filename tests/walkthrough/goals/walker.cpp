#include "bosses/walker/walker.h"

#include <cmath>

#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr double middle = screen_width / 2.0;
constexpr double post_from_middle = 75;  // Its jumps pass overhead there.
constexpr double at_post = 8;
constexpr double under_it = 14;
constexpr int about_to_jump = 20;  // Ticks left of its rest.

/// What the suit's pilot sees of it.
struct WalkerSight {
    WalkerPhase phase;
    double x = 0;
};

/// While it rides the rails, its beams spare the walls.
Keys fire_from_wall(const Pilot& pilot, const WalkerSight& walker) {
    const obj_player& player = pilot.player();
    const bool rocket = std::abs(walker.x - player.x) < under_it && rocket_is_cool(pilot.game());
    return {.side = player.x > middle ? 1 : -1,
            .up = true,
            .shoot = !rocket && pilot.tap(),
            .rocket = rocket && pilot.tap()};
}

Keys hop_and_fire(const Pilot& pilot, const WalkerSight& walker) {
    const obj_player& player = pilot.player();
    const int toward = sign(walker.x - player.x);
    const double to_post = middle + (player.x > middle ? 1 : -1) * post_from_middle - player.x;
    const WalkerPhase& phase = walker.phase;
    const bool resting = phase.move == WalkerPhase::Move::resting;
    const bool rocket = resting && player.facing == toward && rocket_is_cool(pilot.game());
    const bool hop = resting && phase.rest_left > about_to_jump;

    Keys keys{.jump = hop && (!player.on_ground() || pilot.tap()),
              .shoot = !rocket && pilot.tap(),
              .rocket = rocket && pilot.tap()};
    if (std::abs(to_post) > at_post) {
        keys.side = sign(to_post);
    } else if (player.facing != toward) {
        keys.side = toward;
    }
    return keys;
}

void fight_walker(Pilot& pilot) {
    while (const auto* boss = pilot.game().first<obj_boss1>()) {
        const WalkerSight walker = pilot.seen(WalkerSight{walker_phase(*boss), boss->x});
        const bool riding = walker.phase.move == WalkerPhase::Move::riding;
        pilot.act(riding ? fire_from_wall(pilot, walker) : hop_and_fire(pilot, walker));
    }
}

}  // namespace

Goal beat_walker() {
    return {.text = "beat the walker", .pursue = fight_walker, .patience = long_fight};
}

}  // namespace walkthrough
