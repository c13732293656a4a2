// An older pair of lock-room door segments, which old maps may still place. They stand upright
// only, run every frame rather than every tick, and fade the ambience instead of ducking the music.

#include "core/music.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "music.h"
#include "player/services.h"
#include "sounds/world/doors.h"
#include "sounds/world/ground.h"
#include "sprites/world/doors.h"
#include "world/doors/door_segments.h"

using namespace door_segments;

namespace {

// Takes lock-room door segments from open to shut and from shut to open again. The first kind
// watches for the player, walks them in, closes by one frame per timer ring and then puts a closed
// segment in its own place, handing over its trigger. The second kind waits while it is master
// until reports() answers true, then rolls up on the same timer slot. Starting the fight, and
// giving back control and ambience after it, happen only in a segment for which hand_on_closing()
// or hand_on_opening() returns true.
constexpr Vec2 downward{0, link_reach};
constexpr int frames_to_link_closed = 60;
constexpr int opening_shake = 8;

constexpr double audible_ambience = 0.3;
constexpr double audible_theme = 0.1;
constexpr double fade_time = 1000;  // Milliseconds.
constexpr double slam_fade_time = 500;
constexpr double ambience_return_time = 3000;

/// The lock-room theme's voice, if that is the current song.
Voice lock_theme(const Game& game) {
    const auto* music = game.first<MUSIC_MANAGER>();
    return music && music->current_song_index == mu_lock_room ? music->current_song : Voice{};
}

// A voice already at or below the threshold is left alone, so a later call does not start its fade
// afresh.
void fade_out_above(Game& game, Voice voice, double audible) {
    if (game.audio.gain(voice) > audible) game.audio.fade(voice, 0, fade_time);
}

void bring_back_ambience(Game& game) {
    Voice& ambience = game.run.ambience;
    if (!game.audio.playing(ambience)) {
        // Starts silent, so that the fade below raises it to ambvol over three seconds. Through
        // the reference the new voice lands in game.run, where the next fade finds it.
        ambience = game.audio.play(snd_amb1, {.priority = sound_priority, .loop = true, .gain = 0});
    }
    game.audio.fade(ambience, game.run.ambvol, ambience_return_time);
}

struct obj_door_auto_U1 : obj_door_auto_U {
    void create() override {
        obj_door_auto_U::create();
        trigger = nullptr;
        set_timer(link_timer, 1);
    }

    void room_start() override {}
    // Emptied so that the base's tick() does not run beside step().
    void tick() override {}

    void step() override {
        obj_player* player = player_entering(*this, /*cat_counts=*/false);
        if (!player) return;
        fade_out_above(game(), game().run.ambience, audible_ambience);
        walk_player_in(*player);
    }

    void timer(int slot) override {
        if (slot == link_timer) {
            lower = segment_beside<obj_door_auto_U>(*this, downward);
            upper = segment_beside<obj_door_auto_U>(*this, downward * -1);
        } else if (iindex > 0) {
            roll_down();
        } else {
            shut();
        }
    }

private:
    void roll_down() {
        iindex -= 1;
        set_timer(roll_timer, frames_per_step);
        game().play_sound(SideDoorSegment, sound_priority, closing_pitch);
        shake_screen(game(), closing_shake);
    }

    void shut() {
        if (hand_on_closing(*this)) begin_fight();
        auto& closed = spawn<obj_door1_U>();
        closed.trigger = trigger;
        // Neighbours are replaced by their own shut(), so the new segment waits 60 frames before
        // its link timer rings.
        closed.set_timer(link_timer, frames_to_link_closed);
        remove();
    }

    void begin_fight() const {
        scr_unhide_enemies(game());
        player_auto_end(game());
        // With a boss present the slam and the ambience fade are skipped. The two calls above must
        // stay ahead of this return.
        if (game().exists<obj_boss>()) return;
        game().play_sound(SideDoorClose, sound_priority);
        game().audio.fade(game().run.ambience, 0, slam_fade_time);
    }
};

struct obj_door1_U1 : obj_door1_U {
    void tick() override {}

    void step() override {
        // begin_opening() clears master, so the opening starts once and the next line does nothing
        // in that step.
        if (master && reports(*this)) begin_opening();
        if (set_aside && master) take_place_once_clear(*this);
        if (frame_changed(*this)) game().play_sound(SideDoorSegment, sound_priority);
    }

    void timer(int slot) override {
        if (slot == link_timer) link_along(*this, downward);
        if (slot == roll_timer) roll_up();
        if (slot == relay_timer) obj_door1_U::timer(slot);
    }

private:
    void begin_opening() {
        master = false;
        player_stop(game());
        set_timer(roll_timer, frames_per_step);
        fade_out_above(game(), lock_theme(game()), audible_theme);
    }

    void roll_up() {
        if (lift_one_frame(*this)) {
            shake_screen(game(), opening_shake);
            game().play_sound(SideDoorsUnlock, sound_priority, opening_pitch);
        } else if (hand_on_opening(*this)) {
            player_play(game());
            game().audio.stop(mu_lock_room);
            bring_back_ambience(game());
        }
    }
};

}  // namespace

void add_older_doors(Catalogue& catalogue) {
    catalogue.object<obj_door_auto_U1, obj_door_auto_U>("obj_door_auto_U1");
    catalogue.object<obj_door1_U1, obj_door1_U>("obj_door1_U1");
}
