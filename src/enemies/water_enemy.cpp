/*
 * Gives water enemies their shared behaviour on dry land, one tick per call from their own state
 * functions. A stranded one calls `flop_about` on the ground or `tumble` in the air, then asks
 * `splash_back_in` whether it may swim again; the change of state is left to the caller.
 * Everything is kept in the fish passed in.
 */
#include "enemies/water_enemy.h"

#include <algorithm>

#include "enemies/services.h"
#include "sounds/enemies/water_enemy.h"
#include "world/movement.h"

namespace {

constexpr int last_gasp_frame = 2;
constexpr double thrashing_speed = 0.2;

constexpr double gravity = 0.1;
constexpr double floor_rebound = 0.25;
constexpr double least_rebound = 0.25;

}  // namespace

void process_play_swim_sound(Game& game) {
    const SoundId swish = game.random.pick({snd_fish_swim0, snd_fish_swim1, snd_fish_swim2});
    game.play_sound(swish, 100, {0.8, 1.1});
}

void flop_about(obj_water_enemy& fish, const Flop& flop) {
    fish.vspd = 0;
    // Frames after the gasp run fast until the animation ends, when a new random gasp speed is
    // drawn. A speed of zero would never reach that end, so it starts a flop too.
    if (fish.iindex > last_gasp_frame) fish.frame_speed = thrashing_speed;
    if (fish.animate_actor() || fish.frame_speed == 0) {
        fish.game().play_sound(flop.sound, 100, {0.85, 1.05});
        fish.frame_speed = fish.random().real(flop.slowest_gasp, flop.fastest_gasp);
    }
}

bool tumble(obj_water_enemy& fish, double top_vspd) {
    fish.vspd = std::min(fish.vspd + gravity, top_vspd);
    const bool met_side_wall = move_or_bounce_x(fish, fish.hspd);

    const bool met_floor = close_in_y(fish, fish.vspd);
    if (met_floor) {
        fish.vspd *= -floor_rebound;
        // Stops endless tiny bounces: landing at 2 rebounds at -0.5, but landing at 0.8 would give
        // -0.2 and so comes to rest.
        if (std::abs(fish.vspd) < least_rebound) fish.vspd = 0;
    }
    fish.y += fish.vspd;
    return met_side_wall || met_floor;
}

bool splash_back_in(const obj_water_enemy& fish) {
    if (!fish.touches_water()) return false;
    splash_at_surface(fish, 1);
    return true;
}

void restart_water_enemies(Game& game) {
    for (auto& enemy : game.all<obj_water_enemy>()) enemy.room_start();
}

void add_water_enemy(Catalogue& catalogue) {
    catalogue.object<obj_water_enemy, obj_enemy>("obj_water_enemy");
}
