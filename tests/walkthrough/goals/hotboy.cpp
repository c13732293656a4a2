#include "bosses/hotboy/hotboy.h"

#include <cmath>

#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

// Close in under his fire, where his bombs and lobs fly over, but clear of the trough at his feet;
// when a column near that post is about to pour, back off until none is near.
constexpr double near_post = 80;
constexpr double farthest_post = 200;
constexpr double post_step = 4;
constexpr double at_post = 4;
constexpr double settled = 0.5;      // Pixels a frame.
constexpr double top_of_jump = 140;  // His head is in line from there.
// Half a column and half the suit, and as much again for a sight that comes late: nearer than
// this, a pour may touch it.
constexpr double column_reach = 2 * cell_size;

/// What the suit's pilot sees of him.
struct HotboySight {
    HotboyPhase phase;
    double x = 0;
    int toward = 1;  ///< The way from the suit to him, as he faces it.
};

HotboySight sight_of(const obj_hotboy1& boss) {
    return {.phase = hotboy_phase(boss), .x = boss.x, .toward = boss.facing() > 0 ? -1 : 1};
}

/// Whether a column near that point will pour soon, pours now or still drains.
bool pours_over(const HotboyPhase& phase, double x) {
    for (int i = 0; i < obj_hotboy1::sources; ++i) {
        const bool over = std::abs(phase.column_x[i] - x) < column_reach;
        if (over && (phase.deadly_columns & (1U << static_cast<unsigned>(i)))) return true;
    }
    return false;
}

/// The nearest post to him that no pour threatens.
double choose_post(const HotboySight& him) {
    double post = near_post;
    while (post < farthest_post && pours_over(him.phase, him.x - him.toward * post)) {
        post += post_step;
    }
    return him.x - him.toward * post;
}

Keys jump_and_fire(Pilot& pilot, const obj_hotboy1& boss) {
    const obj_player& player = pilot.player();
    const HotboySight him = pilot.seen(sight_of(boss));
    const int toward = him.toward;
    const HotboyPhase& phase = him.phase;
    const double to_post = choose_post(him) - player.x;
    const bool grounded = player.on_ground();
    const bool in_line = player.y < top_of_jump && phase.move != HotboyPhase::Move::beaten;

    Keys keys{.shoot = in_line && pilot.tap(),
              .rocket = in_line && rocket_is_cool(pilot.game()) && pilot.tap()};
    if (std::abs(to_post) > at_post) {
        // A press that did not take is let go and made again.
        const bool stalled = player.hspd == 0 && !pilot.tap();
        keys.side = grounded && !stalled ? steer(player, to_post) : 0;
    } else if (player.facing != toward) {
        keys.side = pilot.tap() ? toward : 0;  // A tap turns it; a held key would walk it on.
    } else if (!grounded || std::abs(player.hspd) < settled) {
        keys.jump = grounded ? pilot.tap() : player.vspd < 0;
    }  // Otherwise it lets the suit come to rest first: a running jump would carry it on.
    return keys;
}

bool fighting(const Pilot& pilot) {
    const auto* boss = pilot.game().first<obj_hotboy1>();
    return boss && hotboy_phase(*boss).move != HotboyPhase::Move::beaten;
}

void fight_hotboy(Pilot& pilot) {
    const BarlessFight fight(pilot);  // He shows no life bar.
    while (fighting(pilot)) {
        const auto& boss = *pilot.game().first<obj_hotboy1>();
        if (hotboy_phase(boss).move != HotboyPhase::Move::waiting) {
            pilot.meet_barless_boss(boss.type().name);
        }
        pilot.act(jump_and_fire(pilot, boss));
    }
    pilot.meet_barless_boss({});
    // The outro: the talk, the wreck and the opening doors.
    while (pilot.game().exists<obj_door1_U>()) pilot.act();
}

}  // namespace

Goal beat_hotboy() {
    return {.text = "beat the hot-boy", .pursue = fight_hotboy, .patience = long_fight};
}

}  // namespace walkthrough
