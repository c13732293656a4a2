/*
 * Builds the goals that take the player from place to place. A goal looks at the way left, presses
 * keys for a frame through the pilot and looks again, until the player is where it should be. The
 * distance is turned into a direction that brakes in time, with a hop over kerbs on foot; jumps
 * are a run-up followed by a flight. The loops set no time limit of their own: the pilot's
 * patience ends them with Stuck, and a missing player with Died.
 */
#include <cmath>

#include <fmt/core.h>

#include "player/movement.h"
#include "player/services.h"
#include "walkthrough/goals/reflexes.h"
#include "world/liquid.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace walkthrough {

namespace {

// Wider than the pixel within which steer lets go, so that a suit at rest there counts as arrived.
constexpr double near_enough = 3;
constexpr double same_floor = 4;
constexpr double braking = 0.2;  // Speed lost each frame, at the least, by holding the other way.
constexpr double take_off_distance = 48;
constexpr double look_ahead = 4;
constexpr double ledge_clearance = 18;
constexpr double steepest_slope = 2;
constexpr double kerb_height = cell_size;

std::string describe(std::string_view verb, Place place) {
    return fmt::format("{} column {}, row {}", verb, place.column, place.row);
}

// The place goes into the goal as well as into its loop, because Journey looks for it after a
// slip. Goals built without one, such as climb_to, are passed over in that search.
Goal goal_at(std::string_view verb, Place place, void (*pursue)(Pilot&, Place)) {
    return {describe(verb, place), [=](Pilot& pilot) { pursue(pilot, place); }, place};
}

int side_toward(const Pilot& pilot, Place place) {
    return steer(pilot.player(), way_to(pilot, place).x);
}

void walk(Pilot& pilot, Place place) {
    while (!stands_at(pilot, place)) {
        if (!defend(pilot)) pilot.act(stride(pilot, way_to(pilot, place).x));
    }
}

// ---- Jumps ----

bool time_to_take_off(const obj_player& player, double distance) {
    if (player.in_water || player.move_state == scr_cat_wall) return true;
    if (!player.on_ground()) return false;
    // Still carried away from the place, as just after landing: turn about first.
    if (player.hspd * distance < 0) return false;
    const double step = sign(distance) * look_ahead;
    const bool wall = player.blocked(step, -2 * look_ahead);
    // No ground 8 pixels ahead and 9 down is a brink. The extra pixel of depth keeps a floor that
    // falls one pixel for each pixel forward from looking like one.
    const bool brink = !player.blocked(2 * step, 2 * look_ahead + 1);
    return std::abs(distance) <= take_off_distance || wall || brink;
}

void run_up(Pilot& pilot, Place place) {
    do {
        if (!defend(pilot)) pilot.act(stride(pilot, way_to(pilot, place).x));
    } while (!time_to_take_off(pilot.player(), way_to(pilot, place).x));
}

/// Jump is held to rise, and tapped to climb, to swim, and to spin at the top of the arc.
bool jump_key(const Pilot& pilot, bool spin) {
    const obj_player& player = pilot.player();
    // vspd is negative on the way up, so a spin waits for the top of the arc. From dry ground the
    // key is simply held, which is the press that starts the jump in land.
    const bool may_spin = spin && !player.on_ground() && !player.spinning() && player.vspd >= 0;
    const bool taps = may_spin || player.in_water || player.move_state == scr_cat_wall;
    return !taps || pilot.tap();
}

/// A spin goes up beside its ledge, not into the underside.
int side_in_air(const Pilot& pilot, Place place, bool spin) {
    const Vec2 way = way_to(pilot, place);
    // While the ledge is still above, the aim is 18 pixels short of it: with 50 to go, steer is
    // given 32. Once the feet are level with it, the whole way counts and the suit moves in over
    // the ledge.
    const double clearance = spin && way.y < 0 ? sign(way.x) * ledge_clearance : 0;
    return steer(pilot.player(), way.x - clearance);
}

// Called on the ground, this makes the take-off too, as the first frame presses jump before
// anything is tested. The speed test keeps a suit that already rises from counting as landed. Only
// the height is checked at the end: a landing on the right floor but off to one side passes.
void land(Pilot& pilot, Place place, bool spin) {
    do {
        pilot.act({.side = side_in_air(pilot, place, spin), .jump = jump_key(pilot, spin)});
    } while (!pilot.player().on_ground() || pilot.player().vspd < 0 || pilot.player().in_water);
    if (std::abs(way_to(pilot, place).y) > same_floor) throw Stuck("the jump fell short");
}

void leap(Pilot& pilot, Place place, bool spin) {
    run_up(pilot, place);
    land(pilot, place, spin);
}

/// Takes off straight up with a rocket fired at its feet, whose blast lifts the suit a second
/// time, and drifts over to the ledge once it is high enough.
void rocket_leap(Pilot& pilot, Place place) {
    // Ready means nearly at rest, so that the rise is straight, and against something solid two
    // cells up and 4 pixels ahead.
    const auto at_the_step = [&] {
        const double step = sign(way_to(pilot, place).x) * look_ahead;
        return pilot.player().on_ground() && std::abs(pilot.player().hspd) < 1 &&
               pilot.player().blocked(step, -2 * cell_size);
    };
    while (!at_the_step()) {
        if (!defend(pilot)) pilot.act(stride(pilot, way_to(pilot, place).x));
    }
    while (!rocket_is_cool(pilot.game())) pilot.act();
    while (pilot.player().on_ground()) pilot.act({.jump = pilot.tap()});
    pilot.act({.down = true, .jump = true, .rocket = true});
    do {
        // Vertical distances grow downward: a positive one means that the feet are higher than the
        // ledge.
        const bool above = way_to(pilot, place).y > 0;
        pilot.act({.side = above ? side_toward(pilot, place) : 0, .down = !above, .jump = true});
    } while (pilot.player().vspd < 0);
    land(pilot, place, false);
}

void swim(Pilot& pilot, Place place) {
    constexpr double afloat = cell_size - 3;  // The feet's depth in the cell.
    const auto way = [&] { return way_to(pilot, place) + Vec2{0, afloat}; };
    while (distance({}, way()) > cell_size / 2.0) {
        pilot.act({.side = sign(way().x),
                   .down = way().y > cell_size,
                   .jump = way().y < -near_enough && pilot.tap()});
    }
}

}  // namespace

int steer(const obj_player& player, double distance) {
    // The way needed to stop is the speed squared over twice the braking, with the sign of the
    // speed kept. At speed 2 that is 10 pixels: with 30 to go it pushes on, with 8 it presses the
    // other way.
    const double stopping = player.hspd * std::abs(player.hspd) / (2 * braking);
    const double left_over = distance - stopping;
    return std::abs(left_over) < 1 ? 0 : sign(left_over);
}

Keys stride(const Pilot& pilot, double distance) {
    const obj_player& player = pilot.player();
    const int side = steer(player, distance);
    // Something solid one pixel ahead and 3 up is too steep for a slope, and free space at a
    // cell's height means that a hop gets over it. Higher obstacles get no hop.
    const bool kerb =
        player.blocked(side, -steepest_slope - 1) && !player.blocked(side, -kerb_height);
    return {.side = side, .jump = kerb && (player.on_ground() ? pilot.tap() : player.vspd < 0)};
}

// Counted from the room that the pilot measures from, so the answer still holds after the player
// crosses into another room. A negative y means that the place is higher than the feet.
Vec2 way_to(const Pilot& pilot, Place place) {
    return place.point() - pilot.measure(pilot.player().feet());
}

bool stands_at(const Pilot& pilot, Place place) {
    const Vec2 way = way_to(pilot, place);
    return pilot.player().on_ground() && std::abs(way.x) <= near_enough &&
           std::abs(way.y) <= same_floor;
}

Goal walk_to(double column, int row) {
    return goal_at("walk to", {column, row}, walk);
}

Goal jump_to(double column, int row) {
    return goal_at("jump to", {column, row},
                   [](Pilot& pilot, Place place) { leap(pilot, place, false); });
}

Goal dash_jump_to(double column, int row) {
    return goal_at("jump and dash to", {column, row}, [](Pilot& pilot, Place place) {
        run_up(pilot, place);
        bool dashed = false;
        do {
            const obj_player& player = pilot.player();
            // The dash comes once, when the rise is nearly spent, and the loop cannot end before
            // it has been pressed.
            const bool at_the_top = !player.on_ground() && player.vspd > -1;
            const bool dash = at_the_top && !dashed;
            dashed = dashed || dash;
            pilot.act({.side = side_toward(pilot, place), .jump = true, .dash = dash});
        } while (!dashed || !pilot.player().on_ground() || pilot.player().vspd < 0);
        if (std::abs(way_to(pilot, place).y) > same_floor) throw Stuck("the dash fell short");
    });
}

Goal dash_to(double column, int row) {
    return goal_at("dash to", {column, row}, [](Pilot& pilot, Place place) {
        constexpr double dash_from = 6;  // Pixels short of the liquid: the dash then clears it.
        while (!stands_at(pilot, place)) {
            const obj_player& player = pilot.player();
            Keys keys = stride(pilot, way_to(pilot, place).x);
            const bool before = player.on_ground() && player.dashing == 0 &&
                                player.touching<WATER>(keys.side * dash_from, 0);
            keys.dash = before && pilot.tap();
            pilot.act(keys);
        }
    });
}

Goal rocket_jump_to(double column, int row) {
    return goal_at("rocket-jump to", {column, row}, rocket_leap);
}

Goal spin_to(double column, int row) {
    return goal_at("spin to", {column, row},
                   [](Pilot& pilot, Place place) { leap(pilot, place, true); });
}

Goal climb_to(int side, int row) {
    return {fmt::format("climb to row {}", row), [=](Pilot& pilot) {
                while (way_to(pilot, {0, row}).y < 0)
                    pilot.act({.side = side, .jump = pilot.tap()});
            }};
}

Goal ride_the_draught(double column, int row) {
    return {"ride the draught", [=](Pilot& pilot) {
                // The middle of the column in pixels: column 5 means 5.5 cells. The ride ends when
                // the suit's own position, not its feet, has risen to the lower edge of the row.
                const double over_the_fan = (column + 0.5) * cell_size;
                for (Vec2 at = pilot.measure(pilot.player().position());
                     at.y > (row + 1) * cell_size; at = pilot.measure(pilot.player().position())) {
                    pilot.act(stride(pilot, over_the_fan - at.x));
                }
            }};
}

Goal swim_to(double column, int row) {
    return goal_at("swim to", {column, row}, swim);
}

Goal jump_off_the_top_to(double column, int row) {
    return goal_at("jump off the top to", {column, row}, [](Pilot& pilot, Place place) {
        const RoomId below = pilot.game().progress.current_room;
        // The change of room, not a height, tells that the top is passed; land then takes over.
        while (pilot.game().progress.current_room == below) {
            pilot.act({.jump = pilot.player().on_ground() ? pilot.tap() : pilot.player().vspd < 0});
        }
        land(pilot, place, false);
    });
}

Goal rise_to(int row) {
    return {fmt::format("rise to row {}", row), [=](Pilot& pilot) {
                while (way_to(pilot, {0, row}).y < -1) {
                    if (!defend(pilot)) pilot.act();
                }
            }};
}

Goal shoot_through_to(double column, int row) {
    return goal_at("shoot through to", {column, row}, [](Pilot& pilot, Place place) {
        while (!stands_at(pilot, place)) {
            Keys keys = stride(pilot, way_to(pilot, place).x);
            keys.shoot = pilot.tap();
            pilot.act(keys);
        }
    });
}

Goal blast_through_to(double column, int row) {
    return goal_at("blast through to", {column, row}, [](Pilot& pilot, Place place) {
        while (!stands_at(pilot, place)) {
            Keys keys = stride(pilot, way_to(pilot, place).x);
            const obj_player& player = pilot.player();
            const auto* wall = player.touching<obj_wall>(keys.side * cell_size, 0);
            if (wall && wall->destruct) {
                // Rock left hanging over the gun's line is hit by aiming up at it.
                const auto* low = player.touching<obj_wall>(keys.side * cell_size, cell_size / 2.0);
                const bool hangs = !low || !low->destruct;
                // Built anew to drop the hop that stride may have asked for, which would lift the
                // suit off its line of fire.
                keys = {.side = keys.side, .up = hangs, .rocket = pilot.tap()};
            }
            pilot.act(keys);
        }
    });
}

Goal drop_through_to(double column, int row) {
    return goal_at("drop through to", {column, row}, [](Pilot& pilot, Place place) {
        while (!stands_at(pilot, place)) {
            const bool on_bridge = pilot.player().touching<obj_bridgenode>(0, 1);
            pilot.act({.side = on_bridge ? 0 : side_toward(pilot, place),
                       .down = on_bridge,
                       .jump = on_bridge && pilot.tap()});
        }
    });
}

Goal blast_down_to(double column, int row) {
    return goal_at("blast down to", {column, row}, [](Pilot& pilot, Place place) {
        while (!stands_at(pilot, place)) {
            const auto* floor = pilot.player().touching<obj_wall>(0, 1);
            // Judged anew each frame, so the firing stops once the floor underfoot is not one that
            // breaks.
            const bool fire = floor && floor->destruct;
            pilot.act(
                {.side = side_toward(pilot, place), .down = fire, .rocket = fire && pilot.tap()});
        }
    });
}

}  // namespace walkthrough
