#include "bosses/guardian.h"

#include <cmath>

#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr double middle = screen_width / 2.0;
constexpr int lead_ticks = 15;            // How far ahead of its roll the suit waits.
constexpr double beside_the_stream = 24;  // Its gun's edge is in reach from there.
constexpr double at_post = 4;
constexpr double rocket_reach = 28;

/// What the suit's pilot sees of it.
struct GuardianSight {
    GuardianPhase phase;
    double x = 0;
    double hspd = 0;
};

/// The bullets rain straight down from its middle, so the suit waits a little to the side of where
/// it is going and fires up at its edge; a launcher sends rockets instead, and is met head on.
Keys fight_under(const Pilot& pilot, const GuardianSight& guardian) {
    const obj_player& player = pilot.player();
    const GuardianPhase& phase = guardian.phase;
    const double gap = guardian.x + guardian.hspd * lead_ticks - player.x;
    const double aside =
        phase.launcher ? 0 : (guardian.x > middle ? beside_the_stream : -beside_the_stream);
    const double to_post = gap - aside;
    const bool rocket = std::abs(gap) < rocket_reach && rocket_is_cool(pilot.game());
    return {.side = std::abs(to_post) > at_post ? sign(to_post) : 0,
            .up = true,
            .shoot = !rocket && pilot.tap(),
            .rocket = rocket && pilot.tap()};
}

void fight_guardian(Pilot& pilot) {
    const BarlessFight fight(pilot);  // It shows no life bar.
    while (const auto* guardian = pilot.game().first<obj_rail_guardian>()) {
        pilot.meet_barless_boss(guardian->type().name);
        const GuardianSight sight{guardian_phase(*guardian), guardian->x, guardian->hspd};
        pilot.act(fight_under(pilot, pilot.seen(sight)));
    }
}

}  // namespace

Goal beat_guardian() {
    return {.text = "beat the guardian", .pursue = fight_guardian, .patience = long_fight};
}

}  // namespace walkthrough
