// How the ship came to crash.

#include "sounds/intro.h"

#include <utility>

#include "core/input.h"
#include "core/scenes.h"
#include "hud/wrapping.h"
#include "quests/cutscene.h"
#include "sounds/frontend.h"
#include "sprites/intro.h"

namespace {

using enum cutscene_step::Cue;

constexpr int sound_priority = 100;
constexpr int full_shake = 10;
// Counts rows of both tables, where rows 0 and 1 show the ship from outside. A row put in ahead of
// the cockpit must move this number too, as the rattle and the end of the warp sound go by it.
constexpr int first_cockpit_step = 2;
/// Raised, so that picture and caption together stand in the middle of the window.
constexpr Vec2 view_at_rest{0, -28};

std::vector<cutscene_step> intro_table(const Game& game) {
    const auto talk = [&](SpriteId picture, VoiceSet voice, int line) {
        // The timer is left at 0 here and worked out from the text, so the text has to be in the
        // step before the call.
        cutscene_step step{picture, 0.4, 0, 0, voice, cutscene_parse_text(game, line)};
        process_cutscene_text_to_timer(step);
        return step;
    };
    const auto pilot = [&](int line) { return talk(spr_intro_pilot, VoiceSet::gary, line); };
    const auto sarge = [&](int line) { return talk(spr_intro_sergeant, VoiceSet::sarge, line); };
    const cutscene_step silence{spr_intro_pilot, 0.2, 0, 40};

    return {
        {spr_intro_warp, 1, 0, 150},
        {spr_intro_canopy, 1, 0, 200},
        pilot(2),
        silence,
        {spr_intro_call, 0.4, 0, 60, snd_intro_call, U""},
        sarge(3),
        pilot(4),
        pilot(5),
        pilot(6),
        silence,
        sarge(7),
        sarge(8),
        sarge(9),
        pilot(10),
        silence,
        sarge(11),
        pilot(12),
        pilot(13),
        {spr_intro_cat_wakes, 0.2, 3, 40, snd_intro_cat_wakes, U""},
        {spr_intro_keyboard, 0.4, 6, 90, keyboard, U""},
        sarge(14),
        pilot(15),
        {spr_intro_alarm, 0.2, 0, 80, nothing},
        {spr_intro_crash, 0.1, 4, 110},
    };
}

std::vector<cutscene_step> older_intro_table() {
    return {
        {spr_intro_warp, 0.4, 0, 150},
        {spr_intro_canopy, 0.4, 0, 200},
        {spr_intro_pilot, 0.2, 0, 80, VoiceSet::gary, U"Day ninety. All quiet."},
        {spr_intro_pilot, 0.2, 0, 40},
        {spr_intro_call, 0.2, 0, 120, snd_intro_call},
        {spr_intro_sergeant, 0.2, 0, 240, VoiceSet::sarge, U"Pilot! Is that a CAT#on my ship?"},
        {spr_intro_pilot, 0.2, 0, 240, VoiceSet::gary, U"Only a small one, sir.#It mostly sleeps."},
        {spr_intro_cat_wakes, 0.2, 0, 120},
        {spr_intro_sergeant_aghast, 0.2, 0, 40, VoiceSet::sarge, U"Behind you!"},
        {spr_intro_keyboard, 0.2, 0, 120, keyboard},
        {spr_intro_keyboard, 0.2, 0, 120, voice_off, U"Not that button..."},
        {spr_intro_alarm, 0.2, 0, 2, cutscene_step::Looped{snd_intro_siren}},
        {spr_intro_crash, 0.1, cutscene_step::stop_at_end, 240},
    };
}

// What the two cuts share: the rattle, the pilot's mouth and the way out. Each cut hands over its
// table in create, and has to call shake_view and count timer_frames down in its own step.
struct IntroPlayer : CutscenePlayer {
    int shake = full_shake;

    /// The ship rattles for as long as it is seen from outside.
    void shake_view() {
        count_down(shake);
        // Once the cockpit is reached the count is no longer refilled, so the rattle dies away and
        // the view comes to rest exactly at view_at_rest.
        if (shake == 0 && current_step < first_cockpit_step) shake = full_shake;
        const auto jolt = [&](double reach, double limit) {
            const double amount = random().real(0, reach);
            return clamp(amount * random().sign(), -limit, limit);
        };
        // At a shake of 10 the sideways jolt is drawn from up to 2.5 and cut to 2, the upright one
        // from up to 1.67 and cut to 1. Dividing by 4.0 and 6.0 keeps the fractions that
        // whole-number division would drop.
        game().view().x = view_at_rest.x + jolt(shake / 4.0, 2);
        game().view().y = view_at_rest.y + jolt(shake / 6.0, 1);
    }

    /// The pilot's picture keeps his mouth shut, so that he is quiet between his lines. His talking
    /// mouth is laid over it while his words are typed.
    void draw() override {
        GameObject::draw();
        // May be null, hence the test before typing is asked. The mouth is drawn with the
        // picture's own frame and position, so that the two stay aligned.
        const obj_cutscene_dialog* box = dialog_controller.get();
        if (sprite.get() == spr_intro_pilot && box && box->typing()) {
            graphics().sprite(spr_intro_pilot_talk, frame, position());
        }
    }

    void leave_for(std::string_view scene) {
        // Ends the loops that the cuts start, which do not stop by themselves.
        game().audio.stop_all();
        go_to_scene_or_title(game(), scene);
    }
};

struct obj_intro_cutscene1 : IntroPlayer {
    static constexpr int paws_land = 55;  ///< Frames before the keyboard's step ends.

    void create() override {
        begin(intro_table(game()));
        game().loop_sound(snd_intro_amb, sound_priority);
        game().loop_sound(snd_warp_speed, sound_priority);
    }

    void step() override {
        // next_step both moves on and tells whether there was a step to move to, so its place
        // behind the && matters: it is called only once the timer has run out, and not at all when
        // start is pressed.
        if (get_input(game()).j_start || (timer_frames <= 0 && !next_step())) {
            // The box still draws once more, and must not start another blip.
            process_cutscene_set_text(game(), {}, DialogStyle::normal);
            leave_for(r_play);
            return;
        }
        if (current_step == first_cockpit_step) game().audio.stop(snd_warp_speed);
        // Tests for one exact value so that the sounds start once; a keyboard step that began with
        // fewer than 55 frames would pass it by.
        if (keyboard_on && timer_frames == paws_land) {
            game().play_sound(snd_intro_keyboard, sound_priority);
            game().loop_sound(snd_intro_siren, sound_priority);
        }
        shake_view();
        --timer_frames;
    }
};

/// The first, shorter cut, in English only. No scene places it.
struct obj_intro_cutscene : IntroPlayer {
    static constexpr int frames_per_paw = 12;

    void create() override {
        begin(older_intro_table());
        game().loop_sound(snd_intro_amb, sound_priority);
    }

    void key_released(Key key) override {
        if (key == keys::enter) game().go_to_next_scene();
    }

    void step() override {
        if (timer_frames <= 0) {
            if (!next_step()) {
                leave_for(r_loadout);
                return;
            }
            frame = 0;
        }
        // A step of 120 frames taps at 120, 108 and so on down to 12, ten times in all.
        if (keyboard_on && timer_frames % frames_per_paw == 0) {
            game().play_sound(snd_intro_keyboard, sound_priority, {0.8, 1.2});
        }
        shake_view();
        --timer_frames;
    }
};

}  // namespace

void add_intro(Catalogue& catalogue) {
    // The parent goes first, then the two cuts that name it as theirs.
    catalogue.object<IntroPlayer, CutscenePlayer>("IntroPlayer");
    catalogue.object<obj_intro_cutscene1, IntroPlayer>("obj_intro_cutscene1");
    catalogue.object<obj_intro_cutscene, IntroPlayer>("obj_intro_cutscene");
}
