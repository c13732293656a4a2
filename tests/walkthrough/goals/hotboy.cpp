#include "bosses/hotboy/hotboy.h"

#include <cmath>

#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

// Close in under his fire, beneath the column nearest him, where his bombs and lobs fly over; when
// that column is about to pour, step back to the gap beyond it.
constexpr double near_post = 70;
constexpr double far_post = 88;
constexpr double at_post = 2;
constexpr double top_of_jump = 140;  // His head is in line from there.

/// Whether the column over that point will pour soon, or pours now.
bool pours_over(const HotboyPhase& phase, double x) {
    for (int i = 0; i < obj_hotboy1::sources; ++i) {
        const bool over = std::abs(phase.column_x[i] - x) < cell_size;
        if (over && (phase.deadly_columns & (1U << static_cast<unsigned>(i)))) return true;
    }
    return false;
}

Keys jump_and_fire(const Pilot& pilot, const obj_hotboy1& boss) {
    const obj_player& player = pilot.player();
    const int toward = boss.facing() > 0 ? -1 : 1;
    const HotboyPhase phase = hotboy_phase(boss);
    const double near_x = boss.x - toward * near_post;
    const double post_x = pours_over(phase, near_x) ? boss.x - toward * far_post : near_x;
    const double to_post = post_x - player.x;
    const bool grounded = player.on_ground();
    const bool in_line = player.y < top_of_jump && phase.move != HotboyPhase::Move::beaten;

    Keys keys{.shoot = in_line && pilot.tap(),
              .rocket = in_line && rocket_is_cool(pilot.game()) && pilot.tap()};
    if (std::abs(to_post) > at_post) {
        keys.side = grounded ? steer(player, to_post) : 0;
    } else if (player.facing != toward) {
        keys.side = toward;
    } else {
        keys.jump = grounded ? pilot.tap() : player.vspd < 0;
    }
    return keys;
}

bool fighting(const Pilot& pilot) {
    const auto* boss = pilot.game().first<obj_hotboy1>();
    return boss && hotboy_phase(*boss).move != HotboyPhase::Move::beaten;
}

void fight_hotboy(Pilot& pilot) {
    while (fighting(pilot)) pilot.act(jump_and_fire(pilot, *pilot.game().first<obj_hotboy1>()));
    // The outro: the talk, the wreck and the opening doors.
    while (pilot.game().exists<obj_door1_U>()) pilot.act();
}

}  // namespace

Goal beat_hotboy() {
    return {.text = "beat the hot-boy", .pursue = fight_hotboy, .patience = long_fight};
}

}  // namespace walkthrough
