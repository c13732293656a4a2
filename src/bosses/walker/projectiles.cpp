/*
 * Moves and draws the rail gun's beam, and sets up the walker's grenade. The beam's top falls
 * faster and faster while its length grows, until it touches a wall and fixes `endpt`. From then
 * on drawing cuts it off there and each tick scorches the floor, until the top has passed that
 * point too and the beam is removed.
 */
#include "bosses/walker/projectiles.h"

#include <algorithm>

#include "core/effects.h"
#include "core/screen_effects.h"
#include "core/sustained_sounds.h"
#include "sounds/bosses/walker.h"
#include "sounds/common.h"
#include "sprites/bosses/walker.h"
#include "world/wall.h"

namespace {

constexpr int cap_height = 12;
constexpr int band_height = 24;
constexpr double stretch = 0.125;  // Bands a tick.
constexpr double beam_gravity = 0.25;

void scorch_floor(const obj_boss1_rail_bullet& beam, double floor_y) {
    Game& game = beam.game();
    // A shake still running holds back the next puff, so they come at intervals.
    if (!game.exists<obj_shake>()) {
        const Vec2 spot{beam.x + game.random.real(0, beam.breadth), floor_y};
        game.create(game.random.pick({kind<obj_bubble>, kind<obj_dustcloud>}), spot);
        shake_screen(game, 2);
    }
    play_unless_playing(game, RailGunImpact, 100, {0.4, 0.5});
}

}  // namespace

void obj_boss1_rail_bullet::create() {
    obj_enemy::create();
    makesound = false;
    y_scale = stretch;
    frame_speed = 0.2;
    depth = 1;
}

void obj_boss1_rail_bullet::tick() {
    y += vspd;
    y_scale += stretch;
    vspd += beam_gravity;
    iindex = approach(iindex, last_frame(), frame_speed);

    if (!endpt) {
        // Looked for only until the first wall is met, so the end does not shift afterwards.
        if (const auto* wall = touching<obj_wall>()) endpt = wall->y - cell_size / 2.0;
    }
    if (!endpt) return;
    if (*endpt <= y) return remove();
    scorch_floor(*this, *endpt);
}

void obj_boss1_rail_bullet::draw() {
    const auto draw_rows = [&](int from, int rows, double top, double scale) {
        graphics().sprite_part(sprite, iindex, {0, from, breadth, rows}, {x, top},
                               {.y_scale = scale});
    };
    const double tip = y + band_height * y_scale;
    const double bottom = std::min(tip, endpt.value_or(tip));

    draw_rows(0, cap_height, y - cap_height, 1);
    // With `y` at 100 and a scale of 2 the tip is at 148. A floor at 130 cuts the band to 30
    // pixels, a scale of 1.25, and the lower cap is left out.
    draw_rows(cap_height, band_height, y, (bottom - y) / band_height);
    if (bottom == tip) draw_rows(cap_height + band_height, cap_height, tip, 1);
}

void obj_boss1_grenade::create() {
    obj_grenade::create();
    destroyontouch = false;
    play_unless_playing(game(), GrenadeLaunch, 100);
}

void add_walker_projectiles(Catalogue& catalogue) {
    catalogue.object<obj_boss1_rail_bullet, obj_enemy>("obj_boss1_rail_bullet");
    catalogue.object<obj_boss1_grenade, obj_grenade>("obj_boss1_grenade");
}
