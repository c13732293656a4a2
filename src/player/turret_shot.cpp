/*
 * Flies the turret's bullet, bursts it on a wall or an enemy, and shakes the solids when it goes.
 * tick moves first and then picks one ending at most; burst leaves the blast behind and calls
 * remove, and on_remove passes the shake to walls and bridge nodes unless c_destroy is set.
 */
#include "player/blast.h"
#include "player/turret.h"
#include "sounds/player/weapons.h"
#include "sprites/player/turret.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

constexpr double tremor = 6;

}  // namespace

void obj_turret_bullet::create() {
    target_spd = 7;
    acceleration = 1.5;
    life = 24;
    frame_speed = 1.5;
    trail_particle = kind<obj_bultrail>;
    game().play_sound(snd_small_gun, 1, {0.9, 1.1});
}

void obj_turret_bullet::tick() {
    animate_actor();
    fly();
    leave_trail();

    // A wall that passes lets through does not end the checks: an enemy in reach still bursts the
    // bullet on the same tick.
    if (auto* wall = touching<obj_wall>(); wall && !passes(*wall)) {
        strike(*wall);
        burst();
    } else if (enemy_in_reach()) {
        burst();
    } else {
        burn_out(kind<obj_bulimp>);
    }
}

void obj_turret_bullet::on_remove() {
    if (c_destroy) return;
    const auto shake = [&](auto& solid) {
        rattle(solid, distance(position(), solid.position()), tremor);
    };
    for (obj_wall& wall : game().all<obj_wall>()) shake(wall);
    for (obj_bridgenode& node : game().all<obj_bridgenode>()) shake(node);
}

void obj_turret_bullet::burst() {
    spawn<obj_bulimp_sm>();
    spawn<obj_rocketboom>().pushplayer = true;
    remove();
}

/// Only the bridge that it starts in lets it through.
bool obj_turret_bullet::passes(const obj_wall& wall) const {
    const Vec2 to_start = start_position() - wall.position();
    // A wall that touches no bridge node stops the bullet even at its start.
    return wall.touching<obj_bridgenode>() && wall.overlaps(*this, to_start.x, to_start.y);
}

void add_turret_shot(Catalogue& catalogue) {
    catalogue.object<obj_turret_bullet, player_shot>("obj_turret_bullet");
}
