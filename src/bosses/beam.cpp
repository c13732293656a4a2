/*
 * Walks a point back along the line to its source in short steps until a box holds it or the steps
 * run out.
 */
#include "bosses/beam.h"

namespace {

constexpr double pull_step = 2;

}  // namespace

Vec2 pull_beam_end(Vec2 end, Vec2 source, const Box& inside, double reach) {
    const Vec2 back = along(direction(end, source), pull_step);
    const int most_steps = static_cast<int>(reach / pull_step);
    const auto outside_x = [&](Vec2 p) { return p.x < inside.left || p.x > inside.right; };
    const auto outside_y = [&](Vec2 p) { return p.y < inside.top || p.y > inside.bottom; };
    // Both loops draw on one count: a reach of 101 allows 50 steps, 100 pixels.
    int steps = 0;
    for (; steps < most_steps && outside_x(end); ++steps) end = end + back;
    for (; steps < most_steps && outside_y(end); ++steps) end = end + back;
    return end;
}
