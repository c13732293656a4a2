/*
 * Covers the view with a tiled sprite while the game restarts, changes scene or respawns. The
 * restart and respawn fades act when their animation ends. obj_rebbafade goes through states
 * instead: it spreads, covers the view until something outside sets it to dismissed, and then
 * plays backward and removes itself.
 */
#include "core/fades.h"

#include "core/effects.h"
#include "core/scenes.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "sounds/core.h"
#include "sprites/core.h"
#include "world/services.h"

namespace {

constexpr double in_front_of_all = -10'000'000;

void cover_view(const GameObject& fade, double frame) {
    fade.graphics().sprite_tiled(fade.sprite, frame, {});
}

/// Leaves the scene of the death on show for a moment, wipes it away and reloads the slot.
struct obj_respawn_fade : GameObject, Transition {
    static constexpr int frames_before_wipe = 45;
    static constexpr double wipe_speed = 0.4;

    bool has_triggered = false;

    void create() override {
        game().saving.respawn_mode = true;
        depth = in_front_of_all;
        visible = false;
        // The animation has to stand still until the timer fires, or it would run on unseen and
        // reload the slot too early.
        frame_speed = 0;
        set_timer(0, frames_before_wipe);
    }

    void timer(int /*slot*/) override {
        visible = true;
        frame_speed = wipe_speed;
    }

    void draw() override { cover_view(*this, frame); }

    void animation_end() override {
        // The animation can end again while the fade still exists, and only the first end may
        // reload the slot.
        if (std::exchange(has_triggered, true)) return;
        scr_respawn(game());
        game().frames_per_second = full_speed;
    }
};

/// Always restarts.
struct obj_game_restart_fade1 : obj_game_restart_fade {
    void animation_end() override { game().restart(); }
};

}  // namespace

void start_respawn_when_clear(Game& game) {
    const bool still_dying =
        game.exists<obj_player>() || game.exists<obj_particle1>() || game.exists<obj_rocketboom>();
    // This lets the function be called again and again: a fade that exists, or a slot that is
    // loading, holds back another fade.
    const bool under_way = game.exists<obj_respawn_fade>() || game.saving.isLoading;
    if (!still_dying && !under_way) game.create<obj_respawn_fade>();
}

void obj_game_restart_fade::create() {
    constexpr double wipe_speed = 0.2;
    depth = in_front_of_all;
    frame_speed = wipe_speed;
}

void obj_game_restart_fade::draw() {
    cover_view(*this, frame);
}

void obj_game_restart_fade::animation_end() {
    // Both state and room_target are read only when the wipe ends, so a creator can still set them
    // after create() has run.
    if (state == State::restart) {
        game().restart();
    } else {
        go_to_scene_or_title(game(), room_target);
    }
}

void obj_rebbafade::create() {
    constexpr double over_the_room = -998;
    depth = over_the_room;
}

void obj_rebbafade::tick() {
    switch (state) {
        case State::spreading:
            // Tested before the animation moves on, so that the fade stops on its last frame and
            // does not start over. Receding tests for frame 0 in the same way.
            if (on_last_frame()) {
                state = State::covering;
                game().play_sound(snd_rebbamod, 100);
            } else {
                animate_actor();
            }
            break;
        case State::covering: break;
        // Lasts a single tick, which only reverses the animation; the first step back comes with
        // the next tick.
        case State::dismissed:
            frame_speed = -1;
            state = State::receding;
            break;
        case State::receding:
            if (on_frame(0)) {
                remove();
            } else {
                animate_actor();
            }
            break;
    }
}

bool obj_rebbafade::work_is_done() const {
    // True only between covering and dismissal, so it has to be asked before the fade is
    // dismissed.
    return state == State::covering && !game().audio.playing(snd_rebbamod);
}

void obj_rebbafade::draw() {
    // This fade is moved by animate_actor() and shows iindex, where the others here show frame.
    cover_view(*this, iindex);
}

void add_fades(Catalogue& catalogue) {
    catalogue.object<obj_game_restart_fade, GameObject>("obj_game_restart_fade");
    catalogue.object<obj_game_restart_fade1, obj_game_restart_fade>("obj_game_restart_fade1");
    catalogue.object<obj_rebbafade, ACTOR>("obj_rebbafade");
    catalogue.object<obj_respawn_fade, GameObject>("obj_respawn_fade");
}
