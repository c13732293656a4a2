/*
 * A grenade that bounces about under gravity until its fuse runs out and it removes itself. It
 * first finds a free spot on creation, then moves once a tick, sideways before up or down.
 */
#include "world/hazards/grenade.h"

#include "sounds/common.h"
#include "sprites/world/hazards.h"
#include "world/movement.h"
#include "world/platforms/bridge.h"

namespace {

constexpr double gravity = 0.075;
constexpr double bounce_keep = 0.8;  // Of the sideways speed, at a floor or a ceiling.
constexpr double blink_speed = 0.1;

bool fits(const obj_grenade& grenade, Vec2 offset) {
    return !grenade.blocked(offset.x, offset.y) &&
           !grenade.touching<obj_bridgenode>(offset.x, offset.y);
}

/// A thrower may stand hard against a wall.
void get_clear(obj_grenade& grenade) {
    // Tries right, down, left and up at each distance before going a pixel further, so the nearest
    // gap wins. Distance 0 is where it stands; if nothing fits, it stays there.
    for (int reach = 0; reach < screen_width; ++reach) {
        for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            if (!fits(grenade, side * reach)) continue;
            grenade.move_by(side * reach);
            return;
        }
    }
}

void clink(obj_grenade& grenade) {
    grenade.game().play_sound(GrenadeBounce35, 100, {0.7, 1.2});
}

void hop(obj_grenade& grenade) {
    if (close_in_x(grenade, grenade.hspd)) {
        grenade.hspd = -grenade.hspd;
        clink(grenade);
    } else {
        grenade.x += grenade.hspd;
    }

    if (close_in_y(grenade, grenade.vspd)) {
        // The speed after a bounce is fixed, whatever the impact, so each hop from level ground
        // rises about 34 pixels. Only the sideways speed fades, from 0.8 to 0.64 to 0.512.
        grenade.vspd = -sign(grenade.vspd) * grenade.bouncespeed;
        grenade.hspd *= bounce_keep;
        clink(grenade);
    } else {
        grenade.y += grenade.vspd;
    }
    grenade.vspd += gravity;
}

}  // namespace

void obj_grenade::create() {
    obj_enemy::create();
    enemy_null(*this);
    stun_state = enemy_state_stun_invul;
    destroyontouch = true;
    spinhurt = true;
    makesound = false;
    frame_speed = blink_speed;
    get_clear(*this);
}

void obj_grenade::tick() {
    animate_actor();
    hop(*this);
    if (count_down(fuse)) remove();
}

void add_grenade(Catalogue& catalogue) {
    catalogue.object<obj_grenade, obj_enemy>("obj_grenade");
}
