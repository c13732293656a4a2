/*
 * Gives enemies shared helpers for facing, finding the player, timing by animation frame, looping
 * sounds and small effects. Most are stateless and look up the player or the liquid afresh on each
 * call, so they cope with there being none. `EngineSound` and `TubeBob` keep state and belong in
 * the enemy that uses them.
 */
#include "enemies/behaviour.h"

#include <algorithm>

#include "core/effects.h"
#include "player/player.h"
#include "sounds/common.h"
#include "world/doors/lock_door.h"
#include "world/liquid.h"
#include "world/movement.h"

namespace {

constexpr double earshot = 300;  // Pixels over which a full gain falls to nothing.

}  // namespace

void face_side(ACTOR& actor, double side) {
    if (sign(side) != 0) actor.x_scale = sign(side);
}

bool MovingEnemy::fall(double gravity) {
    // The `::` picks the shared function; without it the name would find this member.
    return ::fall(*this, vspd, gravity);
}

bool MovingEnemy::move_and_stop() {
    return ::move_and_stop(*this, hspd, vspd);
}

double random_drift(Game& game) {
    const double size = game.random.real(0.5, 1);
    return size * game.random.sign();
}

bool remove_if_outside_area(GameObject& stray, double margin) {
    const auto beyond = [&](Vec2 outward) {
        // The tested point is pulled inward by the margin. With a margin of 32 and a right side at
        // 320, x = 350 is tested as 318 and stays.
        return leaving_area(stray.game(), stray.position() - outward * margin, outward);
    };
    const bool outside = beyond({1, 1}) || beyond({-1, -1});
    if (outside) stray.remove_quietly();
    return outside;
}

int side_of_player(const GameObject& watcher) {
    const auto* player = watcher.game().first<obj_player>();
    return player ? sign(player->x - watcher.x) : 0;
}

bool level_with_player(const GameObject& watcher) {
    const auto* player = watcher.game().first<obj_player>();
    // The offset lines up the two x positions, so only height and shape decide.
    return player && watcher.overlaps(*player, player->x - watcher.x, 0);
}

bool sees_player_ahead(const GameObject& watcher, double range) {
    const Vec2 eye = watcher.position();
    const Vec2 ahead(sign(watcher.x_scale), 0);
    return watcher.game().on_line<obj_player>(eye + ahead, eye + ahead * range) != nullptr;
}

bool sees_player_in(const GameObject& watcher, Vec2 corner, Vec2 opposite) {
    return watcher.game().in_rectangle<obj_player>(corner, opposite) != nullptr;
}

bool in_lock_room(const Game& game) {
    return game.exists<obj_door_auto_U>();
}

bool animation_ending(const ACTOR& actor, double advances) {
    // With 8 frames at speed 0.2, this turns true at 7.8. The tolerance covers sums that fall a
    // hair short.
    return actor.iindex + (advances * actor.frame_speed) >=
           actor.frame_count() - platform::tolerance;
}

bool just_left_frame(const ACTOR& actor, int number) {
    // The remainder lets the last frame lead to frame 0. A stopped animation would keep matching,
    // hence the speed test.
    return actor.frame_speed > 0 && actor.on_frame((number + 1) % actor.frame_count());
}

void EngineSound::start(Game& game, SoundId sound, int priority, Pitch pitch) {
    // Otherwise the old voice would be overwritten and could no longer be stopped.
    stop();
    audio_ = &game.audio;
    voice_ = game.loop_sound(sound, priority, pitch);
}

void EngineSound::stop() {
    if (audio_) audio_->stop(voice_);
}

void EngineSound::set_pitch(double pitch) {
    if (audio_) audio_->set_pitch(voice_, pitch);
}

void EngineSound::set_gain(double gain) {
    if (audio_) audio_->fade(voice_, std::max(0.0, gain));
}

void EngineSound::fade_with_distance(const GameObject& source, double nearby_gain) {
    if (const auto* player = source.game().first<obj_player>()) {
        // A nearby gain of 0.8 gives 0.3 at 150 pixels and silence from 240.
        set_gain(nearby_gain - distance(source.position(), player->position()) / earshot);
    }
}

void step_out_in_a_puff(GameObject& walker) {
    walker.y = std::floor(walker.y);
    rise_out_of_wall(walker);
    walker.spawn<obj_hidecloud>();
    walker.visible = true;
}

void TubeBob::tick(ACTOR& specimen) {
    constexpr double angle_speed = std::numbers::pi / 60;
    constexpr double bob_height = 3;

    angle += angle_speed;
    // Worked out from `float_y`, which the owner must set first, so no drift builds up. A full
    // cycle takes 120 ticks.
    specimen.y = float_y + bob_height * std::sin(angle);
    specimen.animate_actor();
}

void splash_at_surface(const GameObject& swimmer, Pitch pitch) {
    Game& game = swimmer.game();
    const auto* liquid = game.nearest<WATER>(swimmer.position());
    if (!liquid) return;
    game.create<obj_splash>({swimmer.x, liquid->y});
    game.play_sound(Splash, 5, pitch);
}
