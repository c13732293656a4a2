#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "bosses/guardian_bullet.h"
#include "core/quest.h"
#include "walkthrough/goals/reflexes.h"
#include "world/stations/elevator.h"

namespace walkthrough {

namespace {

// Where the rows of falling shots have their places, in the shaft.
constexpr int row_places = 8;
constexpr double first_place = 40;
constexpr double place_spacing = 32;
constexpr double keep_distance = 48;

bool has_landed(const Pilot& pilot) {
    const auto* lift = pilot.game().first<obj_demo_end_elevator_big>();
    return lift && lift->landed() && !running_quest(pilot.game());
}

/// Rows of shots fall with one place left out; this finds the nearest such place, while any fall.
std::optional<double> gap_in_the_row(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    std::vector<double> falling;
    for (const auto& bullet : pilot.game().all<obj_guardian_bullet>()) {
        if (bullet.vspd > 0 && bullet.y < player.y) falling.push_back(bullet.x);
    }
    if (falling.empty()) return std::nullopt;

    std::optional<double> nearest;
    for (int place = 0; place < row_places; ++place) {
        const double x = first_place + place * place_spacing;
        const bool clear = std::ranges::all_of(
            falling, [&](double shot) { return std::abs(shot - x) >= place_spacing / 2; });
        if (clear && (!nearest || std::abs(x - player.x) < std::abs(*nearest - player.x))) {
            nearest = x;
        }
    }
    return nearest;
}

/// Closes in on a foe, to beneath one that flies and to a gun's length from one on the deck.
Keys close_in(const Pilot& pilot, const obj_enemy& foe) {
    const obj_player& player = pilot.player();
    const Vec2 gap = foe.position() - player.position();
    const double keep = gap.y < -2 * cell_size ? 0 : keep_distance;
    return {.side = steer(player, gap.x - keep * sign(gap.x))};
}

void fight_on_the_lift(Pilot& pilot) {
    while (!has_landed(pilot)) {
        if (const auto gap = gap_in_the_row(pilot)) {
            pilot.act({.side = steer(pilot.player(), *gap - pilot.player().x)});
        } else if (const obj_enemy* foe = nearest_foe(pilot)) {
            pilot.act(aim_at(pilot, *foe).value_or(close_in(pilot, *foe)));
        } else {
            pilot.act();
        }
    }
}

}  // namespace

Goal ride_out_the_lift_fight() {
    return {.text = "ride out the fight on the lift", .pursue = fight_on_the_lift,
            .patience = 4 * long_fight};
}

}  // namespace walkthrough
