#pragma once

#include "core/actor.h"

// Moving among walls, one axis at a time. Every search is bounded, whatever the room looks like.

/// When a wall is in the way of a sideways move, closes in on it pixel by pixel and answers true.
/// Otherwise nothing moves: the caller decides what becomes of the speed, then makes the move.
bool close_in_x(GameObject& mover, double speed);
/// The same up or down.
bool close_in_y(GameObject& mover, double speed);

/// Moves by a speed; a wall in the way is closed in on and stops it. True when that happened.
bool move_or_stop_x(GameObject& mover, double& speed);
bool move_or_stop_y(GameObject& mover, double& speed);

/// Moves by a speed; a wall in the way is closed in on and throws that share of it back. True when
/// that happened.
bool move_or_bounce_x(GameObject& mover, double& speed, double share = 1);
bool move_or_bounce_y(GameObject& mover, double& speed, double share = 1);

/// Gathers speed downward while there is no floor under it, and has none on one. True on a floor.
bool fall(const GameObject& body, double& vspd, double gravity);
/// Moves sideways, then up or down. A wall stops the speed that meets it. True at a side wall.
bool move_and_stop(GameObject& body, double& hspd, double& vspd);

/// No search goes further than this many steps: more than the span of the largest area.
inline constexpr int longest_search = world_width * screen_width;

/// Whether a step has taken a point beyond the area's edge, going outward.
bool leaving_area(const Game& game, Vec2 point, Vec2 step);

/// Takes steps until `arrived()`. If the area's edge comes first, goes back and answers false.
template <class Test>
bool slide_until(GameObject& mover, Vec2 step, Test arrived) {
    const Vec2 origin = mover.position();
    for (int taken = 0; !arrived(); ++taken) {
        mover.move_by(step);
        if (taken == longest_search || leaving_area(mover.game(), mover.position(), step)) {
            mover.move_to(origin);
            return false;
        }
    }
    return true;
}

/// Up, a pixel at a time, until it is clear of the walls. If it would not be within that many
/// pixels, or inside the area, it stays put.
void rise_out_of_wall(GameObject& mover);
void rise_out_of_wall(GameObject& mover, int most_pixels);

/// Down onto the first floor. With none inside the area it stays put and answers false.
bool drop_to_floor(GameObject& mover);
