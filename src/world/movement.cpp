/*
 * Moves an object against walls one axis at a time, and searches for clear spots and floors. The
 * stopping and bouncing moves share close_in, which brings the mover up to the wall; they then
 * change the caller's speed and add what is left of it. The searches go through slide_until, with
 * leaving_area as their limit.
 */
#include "world/movement.h"

#include <cmath>

#include "core/camera.h"

namespace {

bool close_in(GameObject& mover, Vec2 move) {
    if (!mover.blocked(move.x, move.y)) return false;

    const Vec2 step{static_cast<double>(sign(move.x)), static_cast<double>(sign(move.y))};
    // A speed of 3.5 allows up to four single-pixel steps, and the loop ends sooner at the wall.
    // With no speed inside a wall, nothing moves and the answer is still true.
    const auto reach = static_cast<int>(std::ceil(distance({}, move)));
    for (int taken = 0; taken < reach && !mover.blocked(step.x, step.y); ++taken) {
        mover.move_by(step);
    }
    return true;
}

}  // namespace

bool close_in_x(GameObject& mover, double speed) {
    return close_in(mover, {speed, 0});
}

bool close_in_y(GameObject& mover, double speed) {
    return close_in(mover, {0, speed});
}

bool move_or_stop_x(GameObject& mover, double& speed) {
    const bool stopped = close_in_x(mover, speed);
    if (stopped) speed = 0;
    mover.x += speed;
    return stopped;
}

bool move_or_stop_y(GameObject& mover, double& speed) {
    const bool stopped = close_in_y(mover, speed);
    if (stopped) speed = 0;
    mover.y += speed;
    return stopped;
}

bool move_or_bounce_x(GameObject& mover, double& speed, double share) {
    const bool bounced = close_in_x(mover, speed);
    // The reversed speed is spent in this same call: 4 with a share of 0.5 becomes -2, so the
    // mover ends two pixels back from the wall.
    if (bounced) speed *= -share;
    mover.x += speed;
    return bounced;
}

bool move_or_bounce_y(GameObject& mover, double& speed, double share) {
    const bool bounced = close_in_y(mover, speed);
    if (bounced) speed *= -share;
    mover.y += speed;
    return bounced;
}

bool fall(const GameObject& body, double& vspd, double gravity) {
    const bool grounded = body.on_ground();
    // A floor clears an upward speed too, so a jump speed set before this call is lost while the
    // body still stands there.
    vspd = grounded ? 0 : vspd + gravity;
    return grounded;
}

bool move_and_stop(GameObject& body, double& hspd, double& vspd) {
    const bool met_side_wall = move_or_stop_x(body, hspd);
    move_or_stop_y(body, vspd);
    return met_side_wall;
}

void rise_out_of_wall(GameObject& mover) {
    slide_until(mover, {0, -1}, [&] { return !mover.blocked(); });
}

void rise_out_of_wall(GameObject& mover, int most_pixels) {
    // A free spot at the full height means the pixel search ends there at the latest.
    if (!mover.blocked(0, -most_pixels)) rise_out_of_wall(mover);
}

bool leaving_area(const Game& game, Vec2 point, Vec2 step) {
    const auto* camera = game.first<obj_camera>();
    // While an area is being placed it has no camera yet; the step count bounds the search then.
    if (!camera) return false;
    return (step.x < 0 && point.x < camera->xmin) ||
           (step.x > 0 && point.x > camera->xmax + screen_width) ||
           (step.y < 0 && point.y < camera->ymin) ||
           (step.y > 0 && point.y > camera->ymax + screen_height);
}

bool drop_to_floor(GameObject& mover) {
    return slide_until(mover, {0, 1}, [&] { return mover.on_ground(); });
}
