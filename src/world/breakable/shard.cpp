/*
 * Moves a splinter one axis at a time and bounces it off solids, until its life runs out, it
 * leaves the view or it settles on a floor.
 */
#include "world/breakable/shard.h"

#include "world/movement.h"

namespace {

constexpr double view_reach = 8;
constexpr double floor_bounce = 0.7;
constexpr double nudge = -0.6;  // Gives one that lies still in a wall a way out.
constexpr double spin = 6;
constexpr int blink_below = 80;
constexpr int blink_period = 6;

}  // namespace

bool Shard::bounce(Vec2 axis, double& speed, double kept) {
    move_by(axis * speed);
    if (!blocked()) return false;
    if (sign(speed) == 0) speed = nudge;
    // Backs out against its motion; if that finds no free place, life goes to 0 and the next tick
    // removes it.
    if (!slide_until(*this, axis * -sign(speed), [&] { return !blocked(); })) life = 0;
    speed *= -kept;
    return true;
}

void Shard::tick() {
    if (life <= 0 || !in_view(view_reach)) return remove();

    if (bounce({1, 0}, hspd, side_bounce)) hit_wall();
    if (bounce({0, 1}, vspd, floor_bounce)) {
        // After the bounce a negative vspd means that it came down on a floor, not up against a
        // ceiling.
        if (vspd < 0 && vspd > -settle_speed) return remove();
        hit_floor_or_ceiling();
    }
    vspd += grav;
    angle_raw = wrap(angle_raw - spin * sign(hspd), 0, 360);
    rotation = mround(angle_raw, 90);

    --life;
    if (life < blink_below && life % blink_period == 0) visible = !visible;
}

void add_shard(Catalogue& catalogue) {
    catalogue.object<Shard, Particle>("Shard");
}
