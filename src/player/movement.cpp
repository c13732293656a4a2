/*
 * Moves the player by its speed, and holds the gravity and wall helpers that the move routines
 * share. The sideways move comes first and may lift the player up a slope, so the vertical one
 * starts from the height reached. Both write the outcome back into the speeds, and the vertical
 * one into `grounded`, for later routines to read.
 */
#include "player/movement.h"

#include <algorithm>

#include "player/services.h"
#include "world/movement.h"

namespace {

constexpr double take_off_limit = 4;
constexpr double terminal_fall = 30;
constexpr double tapped_jump = obj_player::jumpspeed / 4;
constexpr double gentle_slope_drag = 0.01;
constexpr double steep_slope_keep = 0.95;

/// One pixel sideways, up a slope if need be. False at a wall.
bool step_sideways(obj_player& player, int side) {
    // Tries the same height, then one pixel up, then two; a rise of three within one pixel is a
    // wall. A climb of one takes 0.01 off the speed, a climb of two takes 5 percent.
    if (player.blocked(side, 0)) {
        if (!player.blocked(side, -1)) {
            player.y -= 1;
            player.hspd -= side * gentle_slope_drag;
        } else if (!player.blocked(side, -2)) {
            player.y -= 2;
            player.hspd *= steep_slope_keep;
        } else {
            return false;
        }
    }
    player.x += side;
    return true;
}

void move_sideways(obj_player& player) {
    if (!player.blocked(player.hspd, 0)) {
        player.x += player.hspd;
        return;
    }
    const int side = sign(player.hspd);
    // The count is fixed before the first step: a speed of 2.5 gives three steps, even if a slope
    // slows the player on the way.
    for (long steps = std::lround(std::abs(player.hspd)); steps > 0; --steps) {
        if (!step_sideways(player, side)) {
            player.hspd = 0;
            return;
        }
    }
}

void move_vertically(obj_player& player) {
    // Kept to tell a rise that got some way before the ceiling from one that could not move at
    // all.
    const double old_y = player.y;
    if (sign(player.vspd) == 0 || !close_in_y(player, player.vspd)) {
        player.y += player.vspd;
    } else if (player.vspd > 0) {
        player.vspd = 0;
        player.grounded = true;
    } else if (player.y != old_y) {
        // A ceiling takes no speed away: the jump hangs there until gravity turns it.
        player.grounded = false;
    }
}

}  // namespace

void collisions(obj_player& player) {
    move_sideways(player);
    move_vertically(player);
}

void apply_gravity(obj_player& player, double fastest_rise, double fastest_fall, double pull) {
    player.vspd = player.dashing > 0 ? 0 : clamp(player.vspd + pull, -fastest_rise, fastest_fall);
}

void take_off(obj_player& player, Routine air_state) {
    player.grounded = false;
    player.move_state = air_state;
    player.vspd = -obj_player::jumpspeed;
    player.leave_platform();
}

void apply_ground_gravity(obj_player& player) {
    // After a take-off at -4.5, a released key leaves -1.125, and gravity makes that -0.89. A held
    // key gives -4.265, which is cut to -4.
    if (!player.key_jump_held) player.vspd = std::max(player.vspd, -tapped_jump);
    apply_gravity(player, take_off_limit, terminal_fall);
}

bool slip_out_of_wall(GameObject& mover, Vec2 reach) {
    if (!mover.blocked()) return true;
    // Only the far end is tested, and a failure leaves the mover in place, so a caller can try the
    // other side next.
    if (mover.blocked(reach.x, reach.y)) return false;
    const Vec2 step = along(direction({}, reach));
    while (mover.blocked()) mover.move_by(step);  // It ends at `reach` at the latest.
    return true;
}
