#pragma once

// The end of the road: the escape pod, the ending's pictures and words, and the credits.

#include <array>
#include <string>

#include "core/actor.h"
#include "quests/cutscene.h"

/// Hangs in the launch bay until the cat climbs in, then rises, turns and races off the last
/// screen.
struct obj_escape_pod : ACTOR {
    enum class State { waiting, flying, done };
    static constexpr double start_offset = 150;

    State state = State::waiting;
    Voice enginesound;
    double hspd = 0;
    double vspd = 0;
    int pooftimer = 8;
    double angle = 0;  ///< Of the bob, in radians.
    double angle_speed = 0;
    double offset = start_offset;  ///< Kept between the view's left edge and the pod.
    double image_angle = 90;       ///< The heading in degrees: 90 is nose up.

    void create() override;
    void room_start() override;
    void tick() override;
    void room_end() override;
    void on_remove() override;
    void draw() override;
};

/// What the achievements of the end make of a finished game, in the order they are granted.
std::vector<std::string_view> end_achievements(const Progress& progress);

/// Three lines over the ending: a closing word, how much was found and how long it took.
struct obj_ending_text : GameObject {
    enum class State { idle, revealing, all_shown };
    static constexpr int line_count = 3;
    static constexpr int timer_max = 60;

    std::array<std::string, line_count> message;
    State state = State::idle;
    int timer = timer_max;
    int cur_step = 0;  ///< Lines shown.
    std::array<double, line_count> shake{};

    void create() override;
    void step() override;
    void draw() override;
};

/// Hours, minutes and seconds, each of at least two digits: "00:59:59".
std::string play_time_text(int seconds);
/// The share of the items, in whole per cent, a half going to the even neighbour.
int completion_percent(int items_collected);

/// The four pictures of the ending, the end text over the second, then an iris onto the credits.
struct obj_ending_cutscene : CutscenePlayer {
    static constexpr double start_radius = 100;
    static constexpr double closed_radius = -30;

    int shake = 10;
    int shakelimit = 10;
    double start_y = 0;
    double yoffset_target = 0;
    double circle_radius = start_radius;
    double circle_speed = 0.25;
    bool fadeout = false;

    void create() override;
    void step() override;
    void draw() override;

private:
    /// False once the scene has changed.
    bool close_iris();
    void run_shake_program();
    void wait_for_the_press();
    void jitter_view();
};

/// The names, rolling upward over a song, and then the title.
struct obj_credits_roll : GameObject {
    static constexpr double start_y = 240;

    double scroll_speed = 1;
    std::string scroll_header;
    std::string scroll_text;
    double y_min = 0;
    Voice music;

    void create() override;
    void step() override;
    void draw() override;
};

/// The credits, one line to a "#": names of our own.
std::string_view credits_text();

/// A shrinking square of light about the scene's middle, then a restart. Nothing makes one.
struct obj_circle_fade : GameObject {
    static constexpr double full_width = 125;

    double wid = full_width;
    int timer = 30;

    void create() override;
    void step() override;
    void draw() override;
};
