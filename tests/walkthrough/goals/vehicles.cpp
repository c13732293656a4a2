#include <cmath>

#include <fmt/core.h>

#include "player/services.h"
#include "player/turret.h"
#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr double in_reach = cell_size / 2.0;

std::string describe(std::string_view verb, Place place) {
    return fmt::format("{} column {}, row {}", verb, place.column, place.row);
}

/// The middle of the place's cell, where a body that floats there would be.
Vec2 cell_middle(Place place) {
    return {(place.column + 0.5) * cell_size, (place.row + 0.5) * cell_size};
}

template <class T>
const T& find(const Pilot& pilot, std::string_view what) {
    const T* found = pilot.game().first<T>();
    if (!found) throw Stuck(fmt::format("there is no {} here", what));
    return *found;
}

/// The cat in water strokes up with taps of jump and sinks by itself; on land it walks and hops.
Keys cat_toward(const Pilot& pilot, Vec2 way) {
    if (pilot.player().in_water) {
        return {.side = std::abs(way.x) > 1 ? sign(way.x) : 0, .jump = way.y < -1 && pilot.tap()};
    }
    Keys keys = stride(pilot, way.x);
    keys.jump = keys.jump || (way.y < -cell_size && (!pilot.player().on_ground() || pilot.tap()));
    return keys;
}

void sail(Pilot& pilot, Vec2 target) {
    while (true) {
        if (pilot.player().vehicle != vehicle_kind::submarine) throw Stuck("not in the submarine");
        const Vec2 way = target - pilot.measure(pilot.player().position());
        if (std::abs(way.x) < in_reach && std::abs(way.y) < in_reach) return;
        // It drives at one speed in every direction, so both axes are steered at once.
        pilot.act({.side = std::abs(way.x) < 1 ? 0 : sign(way.x),
                   .up = way.y < -1,
                   .down = way.y > 1,
                   .shoot = pilot.tap()});
    }
}

/// The empty hull goes as the cat starts to climb in, before the player is the submarine.
bool in_or_entering_sub(const obj_player& player) {
    return player.vehicle == vehicle_kind::submarine || player.move_state == state_sub_enter;
}

}  // namespace

Goal board_sub() {
    return {"board the submarine", [](Pilot& pilot) {
                while (!in_or_entering_sub(pilot.player())) {
                    const auto& sub = find<obj_vacant_sub>(pilot, "submarine");
                    pilot.act(cat_toward(pilot, sub.position() - pilot.player().position()));
                }
                while (pilot.player().vehicle != vehicle_kind::submarine) pilot.act();
            }};
}

Goal sail_to(double column, int row) {
    return {describe("sail to", {column, row}),
            [=](Pilot& pilot) { sail(pilot, cell_middle({column, row})); }};
}

Goal sail_through(double column, int top_row, int bottom_row) {
    // The hull is nearly as tall as a two-cell gap, so it keeps to the gap's middle line.
    const double middle = (top_row + bottom_row + 1) * cell_size / 2.0;
    return {fmt::format("sail through column {}, rows {} to {}", column, top_row, bottom_row),
            [=](Pilot& pilot) { sail(pilot, {(column + 0.5) * cell_size, middle}); }};
}

Goal leave_sub() {
    return {"leave the submarine", [](Pilot& pilot) {
                while (pilot.player().vehicle == vehicle_kind::submarine) {
                    pilot.act({.eject = pilot.tap()});
                }
            }};
}

Goal board_turret() {
    return {"board the turret", [](Pilot& pilot) {
                while (pilot.player().vehicle != vehicle_kind::turret) {
                    const auto& turret = find<obj_vacant_turret>(pilot, "turret");
                    pilot.act(cat_toward(pilot, turret.position() - pilot.player().position()));
                }
            }};
}

Goal fire_turret(int shots) {
    return {fmt::format("fire the turret {} times", shots), [=](Pilot& pilot) {
                for (int fired = 0; fired < shots;) {
                    const obj_player& player = pilot.player();
                    if (player.vehicle != vehicle_kind::turret) throw Stuck("not in the turret");
                    // Held until the charge is full, then let go: the release fires.
                    const bool charged =
                        player.turret_shoot_energy >= player.turret_shoot_energy_max;
                    pilot.act({.shoot = !charged});
                    if (charged) ++fired;
                }
            }};
}

Goal leave_turret() {
    return {"leave the turret", [](Pilot& pilot) {
                while (pilot.player().vehicle == vehicle_kind::turret) {
                    pilot.act({.eject = pilot.tap()});
                }
            }};
}

}  // namespace walkthrough
