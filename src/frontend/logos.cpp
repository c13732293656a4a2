// The two logos between start-up and the title.

#include "sprites/frontend/logos.h"

#include "core/actor.h"
#include "music.h"
#include "sounds/frontend.h"

namespace {

constexpr int jingle_priority = 100;

/// The publisher.
struct obj_orbelin : GameObject {
    static constexpr int fade_frames = 60;
    static constexpr double fade_ms = 900;
    static constexpr int appear_frames = 20;

    // Steps until the next scene. The music begins to fade with 60 left, the picture with 20.
    int countdown = 240;
    Voice jingle;

    void create() override {
        game().frames_per_second = full_speed;
        game().display.window_size = plain_window;
        set_timer(0, 1);
        jingle = game().play_sound(mu_suspense, jingle_priority);
        frame_speed = 0.2;
        alpha = 0;
    }

    // Runs one frame after create() has set the window's size.
    void timer(int /*slot*/) override { game().display.center_window = true; }

    void step() override {
        // Equality, not "less than", so the fade is started once and not anew on each later step.
        if (--countdown == fade_frames) game().audio.fade(jingle, 0, fade_ms);
        if (countdown <= 0) game().go_to_next_scene();
        // Changes by 1/20 a step: full after 20 steps, and back at 0 just before the countdown
        // ends.
        alpha = approach(alpha, countdown > appear_frames ? 1 : 0, 1.0 / appear_frames);
    }
};

/// The studio.
struct obj_tavelhaus : GameObject {
    int hold = 90;

    void create() override {
        frame_speed = 0.125;
        game().play_sound(snd_tavel, jingle_priority);
    }

    void step() override {
        const int last = frame_count() - 1;
        // Stops on the last frame before the animation can pass it. The zero speed then also tells
        // the line below to count down the hold.
        if (frame + frame_speed > last) {
            frame = last;
            frame_speed = 0;
        }
        if (frame_speed == 0 && --hold <= 0) game().go_to_next_scene();
    }
};

}  // namespace

void add_logos(Catalogue& catalogue) {
    catalogue.object<obj_orbelin, GameObject>("obj_orbelin");
    catalogue.object<obj_tavelhaus, GameObject>("obj_tavelhaus");
}
