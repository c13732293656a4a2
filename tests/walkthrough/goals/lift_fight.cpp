#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "bosses/guardian_bullet.h"
#include "core/quest.h"
#include "enemies/carrybot.h"
#include "enemies/frog.h"
#include "walkthrough/goals/reflexes.h"
#include "world/services.h"
#include "world/stations/elevator.h"

namespace walkthrough {

namespace {

// The part of the shaft where the suit can stand, and how far from a falling thing it keeps.
constexpr double deck_left = 48;
constexpr double deck_right = 256;
constexpr double search_step = 4;
constexpr double clearance = 24;
constexpr double row_depth = 24;  // Things falling together count as one row.
constexpr double keep_distance = 48;
constexpr double deck_middle = (deck_left + deck_right) / 2;
// Farther than this a row's gap is not reached on foot before the row lands, seen late: the suit
// dashes most of the way, which takes it about a hundred pixels.
constexpr double dash_from = 88;

bool has_landed(const Pilot& pilot) {
    const auto* lift = pilot.game().first<obj_demo_end_elevator_big>();
    return lift && lift->landed() && !running_quest(pilot.game());
}

/// What falls: shots and frogs.
struct Falling {
    std::vector<Vec2> shots;
    std::vector<Vec2> frogs;
};

Falling falling_things(const Game& game) {
    Falling falling;
    for (const auto& bullet : game.all<obj_guardian_bullet>()) {
        if (bullet.vspd > 0) falling.shots.push_back(bullet.position());
    }
    for (const auto& frog : game.all<obj_frog>()) {
        if (!frog.on_ground()) falling.frogs.push_back(frog.position());
    }
    return falling;
}

/// The spot on the deck nearest to `x` that lies clear of all those places.
std::optional<double> nearest_clear(const std::vector<double>& places, double x) {
    std::optional<double> nearest;
    for (double spot = deck_left; spot <= deck_right; spot += search_step) {
        const bool clear = std::ranges::all_of(
            places, [&](double place) { return std::abs(place - spot) >= clearance; });
        if (clear && (!nearest || std::abs(spot - x) < std::abs(*nearest - x))) nearest = spot;
    }
    return nearest;
}

/// Shots and frogs come down in rows with one place left out. While any fall, this is the nearest
/// spot on the deck that none of them will land on.
std::optional<double> gap_in_the_row(const Pilot& pilot, const Falling& seen) {
    const obj_player& player = pilot.player();
    std::vector<Vec2> all_falling;
    for (const Vec2 shot : seen.shots) {
        if (shot.y < player.y) all_falling.push_back(shot);
    }
    std::vector<double> frogs;
    for (const Vec2 frog : seen.frogs) {
        if (frog.y < player.y - cell_size) {
            all_falling.push_back(frog);
            frogs.push_back(frog.x);
        }
    }
    if (all_falling.empty()) return std::nullopt;

    // Only the lowest row matters yet: the next has time enough to be met. A frog falls faster
    // than shots and may land first: it is kept clear of too, where the row leaves room.
    const double lowest = std::ranges::max(all_falling, {}, &Vec2::y).y;
    std::vector<double> falling;
    for (const Vec2 thing : all_falling) {
        if (thing.y >= lowest - row_depth) falling.push_back(thing.x);
    }
    const double x = player.x;
    const auto row_gap = nearest_clear(falling, x);
    falling.insert(falling.end(), frogs.begin(), frogs.end());
    const auto gap = nearest_clear(falling, x);
    return gap ? gap : row_gap;
}

/// The nearest shot flying sideways at the suit that the gun can meet.
const obj_enemy* shot_coming_in(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    const obj_enemy* nearest = nullptr;
    for (const auto& bullet : pilot.game().all<obj_guardian_bullet_h>()) {
        const bool toward = sign(player.x - bullet.x) == sign(bullet.hspd);
        if (!toward || !aim_at(pilot, bullet)) continue;
        if (!nearest || player.gap_to(bullet) < player.gap_to(*nearest)) nearest = &bullet;
    }
    return nearest;
}

/// Closes in on a foe, to beneath one that flies and to a gun's length from one on the deck. Under
/// one that hovers out of the gun's reach, it fires rockets up at where the foe will be when the
/// rocket gets there.
Keys close_in(const Pilot& pilot, const obj_enemy& foe) {
    constexpr double rocket_speed = 9;
    const obj_player& player = pilot.player();
    Vec2 gap = foe.position() - player.position();
    const bool flies = gap.y < -2 * cell_size;
    if (flies && foe.is<obj_carrybot>()) {
        // Where it will be once the rocket has climbed to it.
        gap.x += static_cast<const obj_carrybot&>(foe).hspd * (-gap.y / rocket_speed);
    }
    const double keep = flies ? 0 : keep_distance;
    Keys keys{.side = steer(player, gap.x - keep * sign(gap.x))};
    // The gun sits a few pixels off the suit's middle: a rocket fired within a cell still meets it.
    if (flies && std::abs(gap.x) < cell_size) {
        keys.up = true;
        keys.rocket = rocket_is_cool(pilot.game()) && pilot.tap();
    }
    return keys;
}

/// To a gap in a row, by a dash when it lies far.
Keys to_the_gap(const Pilot& pilot, double gap) {
    const obj_player& player = pilot.player();
    const double way = gap - player.x;
    const bool far = std::abs(way) > dash_from;
    return {.side = steer(player, way),
            .dash = far && player.on_ground() && player.dashing == 0 && pilot.tap()};
}

/// Whether a frog comes down on the suit: out from under it first, before any shot is met.
bool frog_overhead(const Pilot& pilot, const Falling& seen) {
    const obj_player& player = pilot.player();
    return std::ranges::any_of(seen.frogs, [&](Vec2 frog) {
        return frog.y < player.y - cell_size && std::abs(frog.x - player.x) < clearance;
    });
}

void move_on_the_lift(Pilot& pilot) {
    const Falling seen = pilot.seen(falling_things(pilot.game()));
    const auto gap = gap_in_the_row(pilot, seen);
    const bool frog_first = gap && frog_overhead(pilot, seen);
    if (const obj_enemy* shot = frog_first ? nullptr : shot_coming_in(pilot)) {
        pilot.act(*aim_at(pilot, *shot));
    } else if (gap) {
        pilot.act(to_the_gap(pilot, *gap));
    } else if (const obj_enemy* foe = nearest_foe(pilot)) {
        pilot.act(aim_at(pilot, *foe).value_or(close_in(pilot, *foe)));
    } else {
        // From the middle no gap of the next row lies out of reach.
        pilot.act({.side = steer(pilot.player(), deck_middle - pilot.player().x)});
    }
}

/// The room is marked visited once the last wave is cleared.
bool waves_are_over(const Pilot& pilot) {
    return get_room_state(pilot.game()) == RoomState::visited || has_landed(pilot);
}

void fight_on_the_lift(Pilot& pilot) {
    {
        // Its waves show no life bar. They end before the landing, whose save mends the suit.
        const BarlessFight fight(pilot, "obj_demo_end_elevator_big");
        while (!waves_are_over(pilot)) move_on_the_lift(pilot);
    }
    while (!has_landed(pilot)) move_on_the_lift(pilot);
}

}  // namespace

Goal ride_out_the_lift_fight() {
    return {.text = "ride out the fight on the lift",
            .pursue = fight_on_the_lift,
            .patience = 8 * long_fight};
}

}  // namespace walkthrough
