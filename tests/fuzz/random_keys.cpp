/*
 * Plays a table of keys at random, a frame at a time: play() lets each key be held or let go, then
 * has the driver run one frame. Keys still down stay in held_ from one call to the next, so a
 * caller that is done must call let_go().
 */
#include "fuzz/random_keys.h"

#include "drive/game_commands.h"
#include "frontend/services.h"

/// All in frames.
struct RandomKeys::Habit {
    Key key;
    int rest_in_play;  ///< On average.
    int rest_in_menu;
    int longest_hold;
};

void RandomKeys::play(int frames) {
    static constexpr Habit habits[] = {
        {keys::left, 90, 40, 150},
        {keys::right, 90, 40, 150},
        {keys::up, 120, 30, 50},
        {keys::down, 120, 20, 50},
        {'Z', 25, 25, 35},
        {'X', 25, 60, 40},
        {'C', 70, 60, 10},
        {keys::space, 90, 90, 10},
        {keys::shift, 300, 90, 30},
        {keys::enter, 1500, 200, 8},
        {keys::escape, 1500, 200, 8},
    };
    for (int frame = 0; frame < frames; ++frame) {
        const bool paused = pause_menu_is_open(drive::game_of(driver_));
        for (const Habit& habit : habits) use(habit, paused);
        driver_.wait(1);
    }
}

void RandomKeys::let_go() {
    for (const auto& [key, frames] : held_) driver_.release(key);
    held_.clear();
}

void RandomKeys::use(const Habit& habit, bool paused) {
    constexpr int longest_tap = 8;

    if (const auto held = held_.find(habit.key); held != held_.end()) {
        // A key drawn for 3 frames counts down 2, 1, 0 over the next three calls and goes up at 0.
        if (--held->second > 0) return;
        held_.erase(held);
        driver_.release(habit.key);
    } else if (random_.one_in(paused ? habit.rest_in_menu : habit.rest_in_play)) {
        // The menu gets taps alone, of 1 to 8 frames.
        const bool taps = paused || random_.one_in(3);
        held_[habit.key] = random_.whole(1, taps ? longest_tap : habit.longest_hold);
        driver_.hold(habit.key);
    }
}
