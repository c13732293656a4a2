#include "world/hazards/spike_wall.h"

#include <algorithm>
#include <cmath>

#include "core/camera.h"
#include "core/effects.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/player/submarine.h"
#include "sounds/world/breakable.h"
#include "sounds/world/hazards.h"
#include "sprites/world/hazards.h"
#include "sprites/world/platforms.h"
#include "world/liquid.h"
#include "world/map/tiles.h"

namespace {

constexpr double spd = 0.75;
constexpr double spikes_ahead = 16;
constexpr double end_past_last_screen_edge = 10;
constexpr int lurch_shake = 30;
constexpr int smash_shake = 5;
constexpr double music_return_ms = 2000;
constexpr double faintest_crumble = 0.3;
constexpr double bubble_speed = 1;
// Its roar grows evenly to the ear, by the same decibels for each pixel that it gains, from
// faint a screen behind the player to full as its spikes reach them.
constexpr double roar_full_within = 16;
constexpr double roar_fades_over = 240;
constexpr double faintest_roar_db = -24;
constexpr double felt_within = 160;  // The ground shakes once it is this close behind the player.
constexpr int most_tremor = 6;

constexpr Vec2 tread_offset{-24, 0};
constexpr Vec2 driver_offset{-24, -20};
constexpr Vec2 driver_puff_offset{-24, -24};
constexpr double pixels_per_tread_frame = 1.3;
constexpr double pixels_per_stride_frame = 3;
constexpr int tread_frames = 7;
constexpr int stride_frames = 4;

double end_x(const obj_spikewall& wall) {
    const auto* camera = wall.game().first<obj_camera>();
    return (camera ? camera->xmax : obj_camera::home) + end_past_last_screen_edge;
}

void roll_to(obj_spikewall& wall, double x) {
    wall.x = x;
    if (wall.spikes) wall.spikes->x = x + spikes_ahead;
}

void wait_to_start(obj_spikewall& wall) {
    if (!count_down(wall.active_timer)) return;
    if (wall.x >= end_x(wall)) {
        wall.mousesprite = {};
        return;
    }
    wall.mousesprite = spr_mouse_drive;
    wall.is_active = true;
    shake_screen(wall.game(), lurch_shake);
}

/// Removes each member of a family that the wall overlaps. False when there was none.
template <class Family, class Remains>
bool flatten(const obj_spikewall& wall, Remains leave_remains) {
    bool any = false;
    while (auto* victim = wall.touching<Family>()) {
        leave_remains(*victim);
        victim->remove();
        any = true;
    }
    return any;
}

void raise_dust(const GameObject& victim) {
    victim.spawn<obj_dustcloud>();
    if (!victim.game().exists<obj_shake>()) shake_screen(victim.game(), smash_shake);
}

void leave_bubble(const GameObject& water) {
    water.spawn<obj_water_bubble>().hspd = bubble_speed;
}

/// One kind of thing a tick.
bool smash(obj_spikewall& wall) {
    if (flatten<obj_wall>(wall, raise_dust)) {
        wall.mousesprite = wall.mousesprite == spr_mouse_drive ? spr_mouse_cheer : spr_mouse_drive;
        return true;
    }
    return flatten<obj_foreground>(wall, raise_dust) ||
           flatten<obj_enemy>(wall, [](const obj_enemy&) {}) || flatten<WATER>(wall, leave_bubble);
}

/// Fainter the further the wall has fallen behind the middle of the view.
void sound_crumble(const obj_spikewall& wall) {
    Game& game = wall.game();
    const auto* camera = game.first<obj_camera>();
    const double behind = camera ? camera->x + screen_width / 2.0 - wall.x : 0;
    const double gain = clamp(1 - behind / screen_width, faintest_crumble, 1);
    game.audio.fade(game.play_sound(rock_crumble, 100), gain);
}

void end_chase(obj_spikewall& wall) {
    Game& game = wall.game();
    game.audio.stop(snd_spikewall_loop);
    wall.spawn<obj_hidecloud>(driver_puff_offset);
    wall.park();
    music_return_to_theme(game, music_return_ms);
    music_duck(game, 1, music_return_ms);
    shake_screen(game, lurch_shake);
    game.play_sound(snd_torpedo_explode, 100);
}

double roar_gain(double gap) {
    const double fading = clamp((gap - roar_full_within) / roar_fades_over, 0, 1);
    return std::pow(10, faintest_roar_db * fading / 20);
}

/// The nearer it is behind the player, the louder it roars and the harder the ground shakes.
void bear_down(const obj_spikewall& wall) {
    Game& game = wall.game();
    const auto* player = game.first<obj_player>();
    if (!player) return;
    const double gap = std::max(0.0, player->x - wall.x);
    // The sound setting is the effects group's gain: it is not applied again here.
    game.audio.fade(wall.rumble, roar_gain(gap));
    if (gap < felt_within && !game.exists<obj_shake>()) {
        shake_screen(game, 1 + static_cast<int>(most_tremor * (1 - gap / felt_within)));
    }
}

void chase(obj_spikewall& wall) {
    roll_to(wall, wall.x + spd);
    bear_down(wall);
    if (smash(wall)) sound_crumble(wall);
    if (wall.x >= end_x(wall)) end_chase(wall);
}

}  // namespace

void obj_spikewall::create() {
    mousesprite = spr_mouse_at_wheel;
    spikes = spawn<obj_spikewall_collider>({spikes_ahead, 0});
    spikes->x_scale = 0.5;
}

void obj_spikewall::tick() {
    if (is_active) {
        chase(*this);
    } else {
        wait_to_start(*this);
    }
    // Up to a wall at most: the wall rolls on over a player held there and smashes it next.
    if (auto* player = game().first<obj_player>()) {
        while (player->overlaps(*this) && !player->blocked(1, 0)) player->x += 1;
    }
}

void obj_spikewall::draw() {
    draw_self_actor();
    if (mousesprite) {
        const double stride = is_active ? wrap(x / pixels_per_stride_frame, 0, stride_frames) : 0;
        graphics().sprite(mousesprite, stride, position() + driver_offset, {.x_scale = -1});
    }
    graphics().sprite(spr_treadmill, wrap(x / pixels_per_tread_frame, 0, tread_frames),
                      position() + tread_offset);
}

void obj_spikewall::on_remove() {
    game().audio.stop(snd_spikewall_loop);
    if (spikes) spikes->remove();
}

void obj_spikewall::park() {
    roll_to(*this, end_x(*this));
    is_active = false;
    active_timer = 0;
    mousesprite = {};
}

void add_spike_wall(Catalogue& catalogue) {
    catalogue.object<obj_spikewall, ACTOR>("obj_spikewall");
    catalogue.object<obj_spikewall_collider, obj_enemy>("obj_spikewall_collider");
}
