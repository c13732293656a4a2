#include <algorithm>
#include <ctime>
#include <functional>

#include <fmt/format.h>

#include "app/game_factory.h"
#include "cases.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/text.h"
#include "drive/game_commands.h"
#include "frontend/services.h"
#include "hud/services.h"
#include "walkthrough/route.h"
#include "world/services.h"

namespace {

constexpr int plays = 3;
constexpr int spoken_line = 16;  // Of the crash, and long enough to type for a second.

double thread_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

/// What a frame is described by the changes in.
struct Situation {
    explicit Situation(const Game& game)
        : map(current_map(game)),
          room(game.progress.current_room),
          quest(running_quest(game).value_or("")),
          playing(game.exists<obj_player>()),
          saving(game.saving.isSaving),
          loading(game.saving.isLoading),
          paused(pause_menu_is_open(game)) {}

    int map;
    RoomId room;
    std::string quest;
    bool playing, saving, loading, paused;
};

std::string describe(const Situation& before, const Situation& after) {
    std::string text = fmt::format("{} {}", map_name(after.map), after.room.text());
    if (before.map != after.map) text += ", map change";
    if (before.room != after.room) text += ", screen change";
    if (!before.playing && after.playing) text += ", player placed";
    if (before.saving != after.saving) text += after.saving ? ", save made" : ", save written";
    if (before.loading != after.loading) text += after.loading ? ", load asked" : ", load done";
    if (!before.paused && after.paused) text += ", pause opened";
    if (!after.quest.empty()) text += ", in " + after.quest;
    return text;
}

/// The walkthrough may do neither.
void pause_and_respawn(drive::Driver& driver, walkthrough::Pilot& pilot) {
    const auto wait = [&](int frames) {
        for (; frames > 0; --frames) pilot.run_frame(driver);
    };
    for (const bool open : {true, false}) {
        driver.hold(keys::enter);
        wait(1);
        driver.release(keys::enter);
        wait(full_speed);
        if (open && !pause_menu_is_open(pilot.game())) throw walkthrough::Stuck("no pause menu");
    }
    scr_respawn(drive::game_of(driver));
    wait(full_speed);
}

/// Every frame from the first that has a player.
std::vector<SlowFrame> play() {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    walkthrough::Pilot pilot(driver, 1);
    std::vector<SlowFrame> frames;
    pilot.run_frame = [&](drive::Driver&) {
        const Situation before(pilot.game());
        const double began = thread_milliseconds();
        driver.wait(1);
        const double taken = thread_milliseconds() - began;
        if (frames.empty() && !before.playing) return;
        frames.push_back({taken, fmt::format("frame {}: {}", driver.frames_run(),
                                             describe(before, Situation(pilot.game())))});
    };
    walkthrough::Journey(pilot, walkthrough::main_road()).follow();
    pause_and_respawn(driver, pilot);
    return frames;
}

/// From a game begun in English, so that only the new language's font is still to open.
double first_words_once(Language language) {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    drive::start_play(driver, {.room = {8, 10}, .position = {104, 160}});
    Game& game = drive::game_of(driver);
    game.prefs.language = language;
    process_define_font_settings(game);

    double slowest = 0;
    // What starts the frames is timed with the first of them: in play a quest step does it
    // during a frame, and setting the line is what opens the font.
    const auto time_frames = [&](int frames, const auto& start) {
        double began = thread_milliseconds();
        start();
        for (; frames > 0; --frames) {
            driver.wait(1);
            slowest = std::max(slowest, thread_milliseconds() - began);
            began = thread_milliseconds();
        }
    };
    time_frames(full_speed, [&] { hud_text_set(game, spoken_line, {}); });
    time_frames(full_speed / 2, [&] { game_changestate_pause(*game.first<GAME_MANAGER>()); });
    if (!pause_menu_is_open(game)) throw walkthrough::Stuck("no pause menu");
    return slowest;
}

}  // namespace

double first_words(Language language) {
    double least = first_words_once(language);
    for (int again = 1; again < plays; ++again) least = std::min(least, first_words_once(language));
    return least;
}

// Each play is the same, frame for frame, so a frame's least time is its own and not the machine's.
std::vector<SlowFrame> slowest_frames(int count) {
    std::vector<SlowFrame> frames = play();
    for (int again = 1; again < plays; ++again) {
        const std::vector<SlowFrame> replayed = play();
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            double& least = frames[frame].milliseconds;
            least = std::min(least, replayed.at(frame).milliseconds);
        }
    }
    std::ranges::sort(frames, std::greater(), &SlowFrame::milliseconds);
    frames.resize(count);
    return frames;
}
