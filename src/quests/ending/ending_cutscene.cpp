// After the escape: four pictures, the end text over the second, and an iris onto the credits.

#include <cmath>

#include "core/input.h"
#include "core/scenes.h"
#include "core/text.h"
#include "quests/ending/ending.h"
#include "sounds/computer_hum.h"
#include "sounds/ending.h"
#include "sounds/frontend.h"
#include "sounds/intro.h"
#include "sounds/player/cat.h"
#include "sprites/ending.h"

namespace {

using enum cutscene_step::Cue;

// Plays the ending's table of pictures, shows the player's results over the second one, and closes
// an iris before the credits. The cutscene moves to the next row when its frame count runs out,
// but the second and third rows hold so long that other code ends them, by setting the count
// itself. The text object reveals its lines on a timer of its own; the cutscene starts it and then
// waits for it through its state.
constexpr int sound_priority = 5;
constexpr int full_shake = 10;
constexpr double slide = 64;  ///< How far the second picture sinks to make room for the words.
constexpr int back_in_place_hold = 150;
constexpr int held_frame = 2;  ///< The wink, which the iris closes on.
constexpr double iris_acceleration = 0.025;
constexpr double iris_top_speed = 2;

// These are indexes into the table below and are compared with current_step, so both must keep the
// same order.
enum Row { liftoff, cabin, warp, curled_up };

std::vector<cutscene_step> ending_table() {
    // Too long to run out in ordinary play: the cabin is ended by a button press, the warp by the
    // picture arriving back at its starting height.
    constexpr int until_pressed = 20'000'000;
    constexpr int until_back = 200'000;
    return {
        // The first row is shown at once, so its sound is never played.
        {spr_ending_liftoff, 0.4, 0, 50, nothing},
        {spr_ending_cabin, 0.2, 0, until_pressed, cutscene_step::Looped{snd_log_computer_loop}},
        {spr_ending_warp, 0.5, 0, until_back, cutscene_step::Looped{snd_warp_speed}},
        {spr_ending_curled_up, 0.03, 0, 85, stop_previous},
    };
}

/// Up to `reach` either way, but never past `limit`.
double jolt(platform::Random& random, double reach, double limit) {
    // With a reach of 2.5 and a limit of 2, about one draw in five is cut to exactly 2 in either
    // direction.
    return clamp(random.real(0, reach) * random.sign(), -limit, limit);
}

}  // namespace

// Expects a count of zero or more. 3725 seconds give "01:02:05"; the hours are not wrapped, so
// 360000 give "100:00:00".
std::string play_time_text(int seconds) {
    constexpr int per_minute = 60;
    constexpr int per_hour = 3600;
    const auto two_digits = [](int value) {
        std::string digits = std::to_string(value);
        return digits.size() < 2 ? "0" + digits : digits;
    };
    return two_digits(seconds / per_hour) + ":" + two_digits(seconds / per_minute % per_minute) +
           ":" + two_digits(seconds % per_minute);
}

int completion_percent(int items_collected) {
    constexpr double all_items = 32;
    // The default rounding of the floating-point unit sends a half to the even neighbour.
    return static_cast<int>(std::nearbyint(100 * items_collected / all_items));
}

void obj_ending_text::create() {
    constexpr int closing_line = 588;
    constexpr int found_line = 589;
    constexpr int time_line = 590;
    constexpr double in_front = -1000;
    depth = in_front;
    const Progress& progress = game().progress;
    // The words are fixed at creation, so progress made afterwards does not show in them.
    message = {
        loc_read_line(game(), closing_line),
        loc_read_line(game(), found_line) + " " +
            std::to_string(completion_percent(progress.items_collected)) + "%",
        loc_read_line(game(), time_line) + " " + play_time_text(progress.playtime),
    };
}

void obj_ending_text::step() {
    constexpr std::array<double, line_count> meows{1, 0.8, 1.1};
    constexpr double jitter = 2;
    constexpr double settling = 0.1;
    if (state == State::revealing) {
        // Tested before the timer, so the arrays are never indexed past the third line. A line
        // appears every 61 steps, the third on step 183, and the state changes one step later.
        if (cur_step == line_count) {
            state = State::all_shown;
        } else if (timer > 0) {
            --timer;
        } else {
            timer = timer_max;
            game().play_sound(CatMeow, sound_priority, meows[cur_step]);
            game().audio.fade(game().play_sound(snd_intro_keyboard, sound_priority), 0.5);
            shake[cur_step] = jitter;
            ++cur_step;
        }
    }
    // Runs in every state, so the last line settles too after the reveal is over. A jitter of 2 is
    // gone after 20 steps.
    for (double& amount : shake) amount = approach(amount, 0, settling);
}

void obj_ending_text::draw() {
    constexpr double first_row = 0.2;
    constexpr double row_height = 14;
    const Size scene = game().scene().size;
    const platform::TextStyle style{.font = language_font(game()), .horizontal = Align::center};
    for (int line = 0; line < cur_step; ++line) {
        const double reach = shake[line];
        // A fresh offset for each drawing makes the line tremble; at a reach of 0 it stands still.
        // It is added to a fixed place, so the line cannot wander.
        const Vec2 wobble{random().real(-reach, reach), random().real(-reach, reach)};
        const Vec2 at{scene.width / 2.0, scene.height * first_row + row_height * line};
        graphics().text(message[line], at + wobble, style);
    }
}

void obj_ending_cutscene::create() {
    constexpr double in_front = -100;
    depth = in_front;
    alpha = 0;
    // Both heights are taken before anything moves: the cabin sinks the picture to the lower one,
    // and the warp brings it back to this one.
    start_y = y;
    yoffset_target = y + slide;
    begin(ending_table());
}

void obj_ending_cutscene::step() {
    if (timer_frames <= 0) {
        // Once the fade has begun next_step is not called again. The count is no longer lowered
        // then either, so each later step comes back here and closes the iris further.
        if (!fadeout && next_step()) {
            // The hum of the cabin stops as the warp begins.
            if (current_step == warp) game().audio.stop(snd_log_computer_loop);
        } else if (!close_iris()) {
            return;
        }
    }
    if (fadeout) {
        frame = held_frame;
        return;
    }
    run_shake_program();
    jitter_view();
    --timer_frames;
}

bool obj_ending_cutscene::close_iris() {
    if (!fadeout) {
        game().play_sound(snd_ending_wink, sound_priority);
        fadeout = true;
    }
    if (circle_radius > closed_radius) {
        // The iris speeds up from 0.25 to 2 over 70 calls and is fully shut after about 96. The
        // radius passes 0 at about the 81st, so its negative end gives some 15 calls of darkness
        // before the credits.
        circle_speed = approach(circle_speed, iris_top_speed, iris_acceleration);
        circle_radius = approach(circle_radius, closed_radius, circle_speed);
        return true;
    }
    game().saving.respawn_mode = false;
    // Sounds are stopped before the change of scene is asked for, so that the credits' own song is
    // not caught by it.
    game().audio.stop_all();
    go_to_scene_or_title(game(), r_credits);
    return false;
}

void obj_ending_cutscene::run_shake_program() {
    // The shake doubles as a pause: until it has run down, nothing below happens.
    if (shake > 0) {
        --shake;
        return;
    }
    switch (current_step) {
        case liftoff: shake = full_shake; break;
        case cabin:
            if (shakelimit > 0) {
                // Each shake is one shorter than the last, 10, 9 and so on to 1, so the trembling
                // dies out over 65 steps before the picture starts to sink.
                shake = shakelimit--;
            } else if (y < yoffset_target) {
                y = approach(y, yoffset_target, 1);
                // Only the step that arrives goes on to start the text. On later steps the picture
                // is already at its target, and the branch below waits for the button.
                if (y < yoffset_target) break;
                auto* text = game().first<obj_ending_text>();
                if (!text) text = &game().create<obj_ending_text>();
                text->state = obj_ending_text::State::revealing;
                shake = full_shake;
            } else {
                wait_for_the_press();
            }
            break;
        case warp:
            for (auto& text : game().all<obj_ending_text>()) text.remove();
            if (y > start_y) {
                y = approach(y, start_y, 1);
                // Set once, on the step that arrives. Setting it on every step at rest would keep
                // the row from ever ending.
                if (!(y > start_y)) timer_frames = back_in_place_hold;
            }
            break;
        default: break;
    }
}

void obj_ending_cutscene::wait_for_the_press() {
    const auto* text = game().first<obj_ending_text>();
    // Presses count only when all three lines are up, so a button held early cannot skip them.
    if (!text || text->state != obj_ending_text::State::all_shown) return;
    const InputFlags input = get_input(game());
    if (!(input.j_a || input.j_b || input.j_start)) return;
    game().play_sound(snd_intro_keyboard, sound_priority);
    // The same step still lowers the count, to 0, and the next one moves on to the warp.
    timer_frames = 1;
}

void obj_ending_cutscene::jitter_view() {
    // The offset is assigned, not added, so shakes do not pile up and a shake of 0 puts the view
    // back at the origin.
    game().view().x = jolt(random(), shake / 4.0, 2);
    game().view().y = jolt(random(), shake / 6.0, 1);
}

void obj_ending_cutscene::draw() {
    if (!(circle_radius > 0)) return;
    const Vec2 corner = position();
    const Vec2 size{sprite_info().width * 1.0, sprite_info().height * 1.0};
    // The last column and row that belong to the picture: 100 wide at 10 it ends at 109, and the
    // bar beside it starts at 110.
    const Vec2 far_corner = corner + size - Vec2{1, 1};
    graphics().sprite(sprite, frame, corner);
    // Drawn after the picture in order to cover it, and centred on it, so it follows the picture's
    // position.
    graphics().iris(corner + size * 0.5, circle_radius, {.color = colors::black});
    // Around the picture all is dark, however the view shakes.
    constexpr Vec2 covered{427, 240};
    const Vec2 view{game().view().x, game().view().y};
    const Vec2 view_end = view + covered;
    const platform::Paint black{.color = colors::black};
    graphics().rectangle(view, {view_end.x, corner.y - 1}, black);
    graphics().rectangle({view.x, far_corner.y + 1}, view_end, black);
    graphics().rectangle({view.x, corner.y}, {corner.x - 1, far_corner.y}, black);
    graphics().rectangle({far_corner.x + 1, corner.y}, {view_end.x, far_corner.y}, black);
}

void add_ending_cutscene(Catalogue& catalogue) {
    catalogue.object<obj_ending_cutscene, CutscenePlayer>("obj_ending_cutscene");
    catalogue.object<obj_ending_text, GameObject>("obj_ending_text");
}
