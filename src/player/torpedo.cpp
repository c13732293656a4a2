/*
 * Fires the submarine's torpedo and flies it until it hits, burns out or leaves the area.
 * scr_plr_canshoot_sub paces the shots and spawns obj_torpedo, whose tick sets the speeds in
 * propel, then moves, then looks for a hit. Removal leads to on_remove, which shakes the walls
 * unless c_destroy is set.
 */
#include "core/camera.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/player/submarine.h"
#include "sprites/player/submarine.h"
#include "world/wall.h"

namespace {

constexpr double water_levelling = 0.1;  // Of the vertical speed, each tick.
constexpr double air_pull = 0.2;
constexpr double air_speed = 2;
constexpr double air_drag = 0.5;
constexpr int bubble_gap = 3;
constexpr double tremor = 2;

struct obj_torpedo : player_shot {
    Voice launch_sfx;

    void create() override {
        target_spd = 8;
        acceleration = 1;
        life = 22;
        frame_speed = 1.5;
        // The voice is kept so that explode can cut the launch sound short.
        launch_sfx = game().play_sound(snd_sub_shoot, 5, {1.2, 1.3});
    }

    void tick() override {
        animate_actor();
        if (!propel()) return;
        move_by({hspd, vspd});
        if (!init && life % bubble_gap == 0) spawn<obj_water_bubble_catbreath>();
        init = false;

        // One thing is struck at most: a torpedo touching both a wall and an enemy strikes the
        // wall alone.
        if (auto* wall = touching<obj_wall>()) {
            strike(*wall);
            explode();
        } else if (auto* enemy = touching<obj_enemy>()) {
            strike(*enemy);
            explode();
        } else if (outside_area(game(), position())) {
            remove_quietly();
        }
    }

    void on_remove() override {
        if (c_destroy) return;
        const Box own = extent();
        for (const auto& [wall, its] : wall_extents(game())) {
            rattle(*wall, gap_between(own, its), tremor);
        }
    }

private:
    /// Out of water it drops, and its life stands still. False when that has run out.
    bool propel() {
        const Vec2 thrust = along(rotation, spd);
        hspd = thrust.x;
        if (!touches_water()) {
            vspd += air_pull;
            spd = approach(spd, air_speed, air_drag);
            return true;
        }
        // Under water a fall is levelled out, not stopped: with a level thrust, a vspd of 2
        // becomes 1.8, then 1.62.
        vspd += (thrust.y - vspd) * water_levelling;
        spd = approach(spd, target_spd, acceleration);
        return !burn_out(kind<obj_bulimp_sm>);
    }

    void explode() {
        spawn<obj_bulimp_sm>({hspd, vspd});
        game().play_sound(snd_torpedo_explode, 5, {0.9, 1});
        game().audio.stop(launch_sfx);
        remove();
    }
};

}  // namespace

// Letting go of the key fills the timer, so a fresh press fires at once. Held down, the key fires
// once in sub_shoot_timer_max + 1 calls.
void scr_plr_canshoot_sub(obj_player& player) {
    if (!player.key_shoot2held) {
        player.sub_shoot_timer = obj_player::sub_shoot_timer_max;
    } else if (player.sub_shoot_timer < obj_player::sub_shoot_timer_max) {
        ++player.sub_shoot_timer;
    } else {
        player.sub_shoot_timer = 0;
        const bool right = player.x_scale > 0;
        auto& torpedo = player.spawn<obj_torpedo>(right ? Vec2{16, 4} : Vec2{-16, 3});
        torpedo.rotation = right ? aim::right : aim::left;
    }
}

void add_torpedo(Catalogue& catalogue) {
    catalogue.object<obj_torpedo, player_shot>("obj_torpedo");
}
