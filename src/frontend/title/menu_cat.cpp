/*
 * Moves the title's cat to its target by way of the buttons a player would hold. Each step, steer
 * looks for a path afresh and reduces its next point to a side and a jump; walk or fly turns these
 * into speed, and move_along applies the speed against the walls. When the target is near or no
 * path is found, no button is held and the cat slows to a stand.
 */
#include "frontend/title/menu_cat.h"

#include <cmath>

#include "sprites/player/cat.h"
#include "world/wall.h"

namespace {

constexpr double close_enough = 8;
constexpr double grav = 0.2;
constexpr double held_jump_grav = 0.1;
constexpr double jump_speed = 3.5;
constexpr double walk_speed = 2.5;
constexpr double air_speed = 2;
constexpr double acceleration = 0.1;

/// The buttons that a player would hold.
struct Steering {
    int side = 0;
    bool jump = false;
};

Steering steer(const obj_menu_cat& cat) {
    if (!cat.grid || distance(cat.position(), cat.target) <= close_enough) return {};
    const auto path = cat.grid->find(cat.position(), cat.target, /*diagonals=*/true);
    if (!path || path->size() < 2) return {};
    const Vec2 next = (*path)[1];
    // y grows downwards, so this jumps when the next point is more than 2 pixels above the cat.
    return {.side = sign(next.x - cat.x), .jump = cat.y > next.y + 2};
}

void fly(obj_menu_cat& cat, Steering steering) {
    // Holding jump halves gravity on the way up: from a speed of 3.5 the cat rises about 63 pixels
    // with it held, and about 32 without.
    cat.vspd += steering.jump && cat.vspd < 0 ? held_jump_grav : grav;
    cat.hspd = approach(cat.hspd, steering.side * air_speed, acceleration);
    cat.sprite = spr_cat_jump_loop;
}

void walk(obj_menu_cat& cat, Steering steering) {
    cat.hspd = approach(cat.hspd, steering.side * walk_speed, acceleration);
    if (sign(cat.hspd) == 0) {
        cat.sprite = spr_cat_idle;
        cat.frame_speed = 0.2;
        cat.x_scale = cat.target_facing;
    } else {
        cat.sprite = spr_cat_walk;
        cat.frame_speed = std::abs(cat.hspd) / walk_speed * 0.5;
    }
    if (steering.jump) cat.vspd -= jump_speed;
}

/// A pixel at a time until a wall is in the way, but no further than `reach`.
void creep(obj_menu_cat& cat, Vec2 pixel, double reach) {
    for (int moved = 0; moved < reach && !cat.blocked(pixel.x, pixel.y); ++moved) {
        cat.move_by(pixel);
    }
}

void move_along(obj_menu_cat& cat, Vec2 axis, double& speed) {
    if (cat.blocked(axis.x * speed, axis.y * speed)) {
        // The full step would hit something, so the cat closes the gap by single pixels. The speed
        // is then zeroed, which makes the move below come to nothing.
        creep(cat, axis * sign(speed), std::abs(speed));
        speed = 0;
    }
    cat.move_by(axis * speed);
}

}  // namespace

void obj_menu_cat::create() {
    constexpr int cell = platform::PathFinder::cell_size;
    const Size scene = game().scene().size;
    creep(*this, {0, 1}, scene.height - y);
    frame_speed = 0.25;
    // Set after the cat has been lowered to the floor, so that it starts at its target and stays
    // there until it is sent elsewhere.
    target = position();
    grid.emplace(Vec2{}, scene.width / cell + 1, scene.height / cell + 1);
    // The walls are entered once, here; the steps that follow search this same grid.
    grid->block(game(), kind<obj_wall>);
}

void obj_menu_cat::step() {
    if (inactive) return;
    const Steering steering = steer(*this);
    grounded = on_ground();
    if (grounded) {
        walk(*this, steering);
    } else {
        fly(*this, steering);
    }
    if (sign(hspd) != 0) x_scale = sign(hspd);
    // The axes move one after the other, so a wall at the side stops hspd without stopping a fall.
    // The vertical test starts from the new x.
    move_along(*this, {1, 0}, hspd);
    move_along(*this, {0, 1}, vspd);
}

void send_menu_cat(Game& game, Kind waypoint) {
    for (auto& cat : game.all<obj_menu_cat>()) {
        // If there is no waypoint of this kind, the cat keeps its old target and facing.
        if (const Instance* point = game.nearest(waypoint, cat.position(), nullptr)) {
            cat.target = point->position();
            cat.target_facing = 1;
        }
    }
}

void add_menu_cat(Catalogue& catalogue) {
    catalogue.object<obj_menu_cat, GameObject>("obj_menu_cat");
    catalogue.object<pf_wp_select_start, GameObject>("pf_wp_select_start");
    catalogue.object<pf_wp_select_options, GameObject>("pf_wp_select_options");
    catalogue.object<pf_wp_select_options_select, GameObject>("pf_wp_select_options_select");
}
