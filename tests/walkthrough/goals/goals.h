#pragma once

// The words that routes are written in. A place is a column and a row of the room's plan, and the
// row is that of the floor to stand on. Half a column is the line between two.
//
// A goal during which the game saves is begun again after a load, and then finds its work done.

#include <functional>
#include <optional>
#include <string>

#include "walkthrough/goals/pilot.h"

namespace walkthrough {

struct Place {
    double column = 0;
    int row = 0;

    /// Where the feet of one who stands there are.
    Vec2 point() const { return {(column + 0.5) * cell_size, row * cell_size - 1.0}; }
};

struct Goal {
    static constexpr int usual_patience = 20 * full_speed;

    std::string text;
    /// Returns once it is met. Throws Died or Stuck.
    std::function<void(Pilot&)> pursue;
    /// Where it ends, if that is known: a player who has slipped can go on from there.
    std::optional<Place> place = {};
    int patience = usual_patience;
};

// ---- Getting about. On the way, the suit shoots whatever comes into line ----

/// Also down from ledges and through holes, and over the edge of the screen.
Goal walk_to(double column, int row);
/// Runs up and takes off by itself. The cat climbs any wall that it meets.
Goal jump_to(double column, int row);
Goal spin_to(double column, int row);
/// Over a gap too wide for a jump: the suit dashes at the top of its leap.
Goal dash_jump_to(double column, int row);
/// Along the floor through a curtain of water, which throws back a suit that walks into it: the
/// suit dashes from just short of it.
Goal dash_to(double column, int row);
/// Up a step too tall for a plain jump, beside it: the suit fires a rocket at its feet as it
/// takes off.
Goal rocket_jump_to(double column, int row);
/// The cat goes up the wall on one side (1 or -1) until it hangs above that row.
Goal climb_to(int side, int row);
/// Onto the fan under that column, then still on its draught until the cat is up in that row.
Goal ride_the_draught(double column, int row);
/// To a cell of water, not a floor.
Goal swim_to(double column, int row);
/// Stands on a rising platform until it is that high.
Goal rise_to(int row);
/// Straight up out of the top of the screen, as from a lift's deck, then over to the place.
Goal jump_off_the_top_to(double column, int row);
/// Walks with the gun firing: for crates and blast doors.
Goal shoot_through_to(double column, int row);
/// Walks with rockets firing: for rock.
Goal blast_through_to(double column, int row);
/// Fires rockets at the floor until it has fallen that far.
Goal blast_down_to(double column, int row);
/// Drops through the bridge underfoot, and on until it stands on that row.
Goal drop_through_to(double column, int row);

// ---- Fights ----

/// Until nothing is left that would hold a lock room shut.
Goal shoot_until_clear();
/// The rail walker, with the scenes before and after.
Goal beat_walker();
/// The rail guardian, from under its rail.
Goal beat_guardian();
/// Either hot-boy fight, with the scenes before and after, until his doors are open.
Goal beat_hotboy();
/// The crab, from the banks of its pool and then from its floor, with the scenes before and after.
Goal beat_crab();
/// The submarine, from the submarine, with the scenes before and after.
Goal beat_submarine();
/// The vent boss, from its turrets, with the scenes before and after.
Goal beat_vent_boss();
/// The copy of the pilot in his flying pod.
Goal beat_pod();
/// The copy on foot, through to the end of his scene.
Goal beat_duel();
/// The waves on the lab's great lift, from its deck, until it has landed.
Goal ride_out_the_lift_fight();

// ---- Things to use ----

/// From launch through the title's first choices: a new game, or the first slot if it is in use.
Goal start_game();
/// Walks toward a column until that quest has played.
Goal walk_into_scene(const std::string& quest, double column);
Goal use_station();
/// Boards the escape pod and sits through the ending and the credits, to the title.
Goal escape_to_the_title();
/// Walks into the area's pickup, which is level with the player.
Goal take_item();
/// The cat steps out on the side that the suit faces: turned this way first (1 right, -1 left),
/// unless 0, so that it need not pass the suit and climb back in.
Goal leave_suit(int facing = 0);
Goal board_suit();
/// Treads on the plate and rides to that map.
Goal ride_elevator_to(int map);
/// Walks onto the area's floor plate until it goes down.
Goal tread_plate();
/// The cat runs on the area's treadmill until it locks.
Goal run_treadmill();
/// The cat runs on the area's treadmill until the platform that it drives is at the end of its
/// track.
Goal ferry_on_treadmill();
/// The cat jumps off a treadmill to that side (1 right, -1 left).
Goal hop_off_treadmill(int side);

// ---- The submarine and the turrets ----

/// The cat swims or walks into the area's empty submarine.
Goal board_sub();
/// To the middle of a cell of water, firing torpedoes on the way.
Goal sail_to(double column, int row);
/// Level with the middle of a gap from the top row to the bottom one, such as a narrow way out.
Goal sail_through(double column, int top_row, int bottom_row);
Goal leave_sub();
/// The cat climbs into the area's turret.
Goal board_turret();
/// Charges and fires that many shots along the turret's line.
Goal fire_turret(int shots);
Goal leave_turret();

}  // namespace walkthrough
