// The way out: the cat climbs into the pod, and the pod leaves the vault behind.

#include "sounds/ending.h"

#include <numbers>

#include "core/achievements.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/engine_sound.h"
#include "core/fades.h"
#include "core/music.h"
#include "core/quest.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "player/gun.h"
#include "player/player.h"
#include "quests/ending/ending.h"

namespace {

// Bobs in place until the player touches the pod, then hides the player and flies: first a slow
// rise, then a race to the right that ends in a fade to the ending. The state only moves forward,
// from waiting to flying to done. While flying, the vertical speed alone decides between rising
// and racing. Take-off switches the camera object off, and from then on the pod moves both camera
// and view.
constexpr double pi = std::numbers::pi;
constexpr double bob_size = 3;
constexpr double highest_rise = 48;
constexpr double rise_start_speed = -0.5;
constexpr double rise_easing = 0.025;  ///< Toward 0, every tick.
constexpr double rise_push = 0.0225;   ///< Against the easing while it rises.
constexpr double rising = -0.1;        ///< A rise slower than this is over.
constexpr double top_speed = 60;
constexpr double acceleration = 0.2;
constexpr double offset_growth = 0.6;
constexpr double past_the_last_screen = 360;
constexpr int engine_priority = 100;
constexpr double fade_ms = 1000;

constexpr int rise_puff_ticks = 8;
constexpr double nozzle_below = 38;  ///< From the pod's middle to its exhaust.
constexpr double nozzle_spread = 6;
constexpr double heading_wobble = 4;
constexpr double level_flight = 10;  ///< Puffs come only while the heading stays this near level.

void board(obj_player& player) {
    player.move_state = player.control_state = player.shoot_state = player.collision_state =
        scr_none;
    player.visible = false;
    // The gun is an object of its own, so hiding the player does not hide it.
    if (auto* gun = player.game().first<obj_gun>()) gun->visible = false;
}

void puff(obj_escape_pod& pod, Vec2 at, Vec2 speed) {
    Game& game = pod.game();
    const Voice poof = game.play_sound(snd_escapepod_poof, engine_priority);
    game.audio.fade(poof, pod.random().real(0.3, 0.6));
    auto& cloud = game.create<obj_steam_cloud>(at);
    cloud.hspd = speed.x;
    cloud.vspd = speed.y;
    // Now and then a cloud drifts across the pod rather than behind it.
    cloud.depth = pod.depth + (pod.random().whole(0, 3) == 0 ? -1 : 1);
}

void rise(obj_escape_pod& pod) {
    pod.vspd -= rise_push;
    // Shudders by up to a degree around upright.
    pod.image_angle = pod.random().real(89, 91);
    if (--pod.pooftimer > 0) return;
    pod.pooftimer = rise_puff_ticks;
    const double side = pod.random().sign() * nozzle_spread;
    puff(pod, pod.position() + Vec2{side, nozzle_below}, {});
}

void race(obj_escape_pod& pod) {
    // Gains 0.2 a tick, so top speed is 300 ticks away.
    pod.hspd = approach(pod.hspd, top_speed, acceleration);
    // The nose follows the actual motion. On the first racing tick a speed of 0.2 across and about
    // 0.1 up points it some 26 degrees above level, and it flattens as the climb dies away.
    pod.image_angle = direction({0, 0}, {pod.hspd, pod.vspd}) +
                      pod.random().real(-heading_wobble, heading_wobble);
    const double heading = pod.image_angle;
    // Level lies on both sides of the wrap: 5 passes the first test, 355 the second.
    const bool level = heading < level_flight || wrap(heading, 0, 360) > 360 - level_flight;
    // The timer is lowered only in level flight; while the nose is too high it stands still.
    if (!level || --pod.pooftimer > 0) return;
    // Puffs come closer together with speed: every 5 ticks at 12, and every 2 from 24 upward.
    pod.pooftimer = static_cast<int>(clamp(rise_puff_ticks - pod.hspd / 4, 2, rise_puff_ticks));
    const Vec2 behind = along(heading + 180, nozzle_below);
    const double turn = radians(heading);
    for (const double side : {-nozzle_spread, nozzle_spread}) {
        // Two exhausts, 6 to either side of a point 38 behind the pod, turned with its heading.
        const Vec2 at = pod.position() + behind + along(heading + 90, side);
        const Vec2 drift{-0.5 * std::cos(turn),
                         -0.5 * std::sin(turn) + pod.random().real(0.2, 1.2)};
        puff(pod, at, drift);
    }
}

void grant_end_achievements(Game& game) {
    for (const std::string_view id : end_achievements(game.progress)) achievement_set(game, id);
}

void leave_for_the_ending(obj_escape_pod& pod) {
    Game& game = pod.game();
    auto& fade = game.create<obj_game_restart_fade>();
    fade.state = obj_game_restart_fade::State::change_scene;
    fade.room_target = r_cutscene_end;
    // From the next tick on the pod does nothing, so the fade, the achievements and the save
    // happen once.
    pod.state = obj_escape_pod::State::done;
    game.audio.fade(pod.enginesound, 0, fade_ms);
    grant_end_achievements(game);
    // Only a player can be saved; the pod keeps the cat, hidden, until the scene changes.
    if (game.exists<obj_player>()) save_savefile_endgame(game);
}

/// The view keeps up with the pod until the last screen, letting it draw slowly ahead.
void follow(obj_escape_pod& pod, obj_camera& camera) {
    // The view stays put until the pod is more than the offset ahead of its left edge. The offset
    // then grows by 0.6 a tick, from 150 to 210 after 100 ticks, which lets the pod pull ahead.
    if (camera.x >= camera.xmax || pod.x <= camera.x + pod.offset) return;
    pod.offset += offset_growth;
    camera.x = std::min(pod.x - pod.offset, camera.xmax);
    pod.game().view().x = camera.x;
    // The shake goes into the view only, not into the camera's own height, so it does not add up.
    pod.game().view().y = camera.y + pod.random().whole(-1, 1);
}

void fly(obj_escape_pod& pod) {
    Game& game = pod.game();
    pod.x += pod.hspd;
    // The rise comes to about 47.5 units, so the cap of 48 matters only when the pod took off from
    // the upper part of its bob.
    pod.y = std::max(pod.y + pod.vspd, pod.start_position().y - highest_rise);
    pod.vspd = approach(pod.vspd, 0, rise_easing);
    if (pod.vspd <= rising) {
        rise(pod);
    } else {
        race(pod);
    }
    garypod_enginesound_mod(pod, pod.enginesound);
    auto* camera = game.first<obj_camera>();
    // The end of the flight is measured from the camera's limit, so without a camera the pod
    // neither moves the view nor leaves.
    if (!camera) return;
    if (pod.x > camera->xmax + past_the_last_screen) {
        leave_for_the_ending(pod);
    } else {
        follow(pod, *camera);
    }
}

void take_off(obj_escape_pod& pod, obj_player& player) {
    Game& game = pod.game();
    qu_set_dialogmode(game);  // From here on nothing can pause the game.
    board(player);
    pod.state = obj_escape_pod::State::flying;
    pod.hspd = 0;
    pod.vspd = rise_start_speed;
    // An active camera would compete with follow, which sets the position itself.
    if (auto* camera = game.first<obj_camera>()) camera->is_active = false;
    pod.enginesound = game.loop_sound(snd_escapepod_engine, engine_priority);
    garypod_enginesound_mod(pod, pod.enginesound);
    music_duck(game, 0, fade_ms);
}

void wait_for_the_cat(obj_escape_pod& pod) {
    auto* player = pod.game().first<obj_player>();
    if (player && pod.overlaps(*player)) return take_off(pod, *player);
    // Worked out from the starting height each time, so rounding to whole units does not build up.
    // One bob takes 120 ticks and reaches 3 units either way.
    pod.y = pod.start_position().y + std::round(bob_size * std::sin(pod.angle));
    pod.angle += pod.angle_speed;
}

}  // namespace

std::vector<std::string_view> end_achievements(const Progress& progress) {
    constexpr int all_items = 32;
    constexpr int untouched_hp = 6;
    constexpr int an_hour = 3600;
    std::vector<std::string_view> granted{ACH_COMPLETE};
    // The count must be exact, and it has to agree with the total behind the percentage on the
    // ending screen.
    if (progress.items_collected == all_items) granted.push_back(ACH_100PCT);
    if (progress.max_hp == untouched_hp) granted.push_back(ACH_DANGER);
    // 3599 seconds still earn it, 3600 do not.
    if (progress.playtime < an_hour) granted.push_back(ACH_SPEEDRUN);
    return granted;
}

void obj_escape_pod::create() {
    angle_speed = pi / 60;
}

void obj_escape_pod::room_start() {
    image_angle = 90;
}

void obj_escape_pod::tick() {
    switch (state) {
        case State::waiting: wait_for_the_cat(*this); break;
        case State::flying: fly(*this); break;
        case State::done: break;
    }
}

void obj_escape_pod::room_end() {
    remove();
}

void obj_escape_pod::on_remove() {
    // The engine is a loop, and leaving the room removes the pod, so this keeps the sound from
    // outlasting the scene.
    game().audio.stop(enginesound);
}

void obj_escape_pod::draw() {
    Look heading = look();
    heading.rotation = image_angle - 90;  // The picture points up.
    graphics().sprite(sprite, iindex, position(), heading);
}

void add_escape_pod(Catalogue& catalogue) {
    catalogue.object<obj_escape_pod, ACTOR>("obj_escape_pod");
}
