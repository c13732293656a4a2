#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "app/game_factory.h"
#include "cases.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/text.h"
#include "drive/game_commands.h"
#include "frontend/services.h"
#include "hud/services.h"
#include "walkthrough/goals/goals.h"
#include "walkthrough/route.h"
#include "world/services.h"

namespace {

constexpr int plays = 3;
/// The more for the frames that may be a fight's most crowded.
constexpr int crowded_plays = 4;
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

/// A boss fight, known by its goal.
struct Fight {
    std::string_view name;
    walkthrough::Goal (*goal)();
};

constexpr std::array fights{
    Fight{"the rail walker", walkthrough::beat_walker},
    Fight{"the guardian", walkthrough::beat_guardian},
    Fight{"the submarine", walkthrough::beat_submarine},
    Fight{"a hot-boy", walkthrough::beat_hotboy},
    Fight{"the crab", walkthrough::beat_crab},
    Fight{"the vent boss", walkthrough::beat_vent_boss},
    Fight{"the lab shaft's waves", walkthrough::ride_out_the_lift_fight},
    Fight{"the pod", walkthrough::beat_pod},
    Fight{"the duel and its finale", walkthrough::beat_duel},
};

const Fight* fight_of(const walkthrough::Goal& goal) {
    const auto found = std::ranges::find_if(
        fights, [&](const Fight& fight) { return fight.goal().text == goal.text; });
    return found == fights.end() ? nullptr : &*found;
}

std::string fight_label(const Fight& fight, const walkthrough::Leg& leg) {
    return fmt::format("{}, {} {}", fight.name, map_name(leg.map), leg.room);
}

/// The lab from its last station to the credits: the pod, the duel and the escape.
walkthrough::Route pod_to_the_credits() {
    using namespace walkthrough;
    Route road{
        {maps::lab, "1720", {walk_to(20, 11)}},
        {maps::lab, "1820", {beat_pod(), walk_to(20, 11)}},
        {maps::lab, "1920", {shoot_through_to(20, 11)}},
        {maps::lab, "2020", {beat_duel()}},
    };
    for (walkthrough::Leg& leg : escape_from_the_lab()) road.push_back(std::move(leg));
    return road;
}

walkthrough::Route console_to_the_lab() {
    walkthrough::Route road = walkthrough::console_to_the_nursery();
    for (walkthrough::Leg& leg : walkthrough::nursery_to_the_lab()) road.push_back(std::move(leg));
    return road;
}

/// A route of the walkthrough from the launch (with no line for the driver), or a part of the game
/// played on its own from such a line, where the routes do not reach yet.
struct Stretch {
    std::string_view start;
    walkthrough::Route (*road)();
};

constexpr std::array stretches{
    Stretch{"", walkthrough::main_road},
    Stretch{"", walkthrough::full_game},
    Stretch{walkthrough::kilns_start, walkthrough::kilns_from_the_hub},
    Stretch{walkthrough::flues_start, walkthrough::flues_road},
    // At the console with the three areas set right, the decoder in hand and every health tank
    // of the areas before: the waves on the lab's lift are long.
    Stretch{"start map2 1208 136 148 hassuit=yes vehicle=1 abilities=7 water_level=3 "
            "lava_cooled=1 vents_cleared=3 bigpc_discovered=1 decoder_discovered=1 "
            "decoder_complete=1 max_hp=14",
            console_to_the_lab},
    // The bot dodges worse than a player, and the pod hits it about twenty times.
    Stretch{"start map6 1720 200 150 hassuit=yes vehicle=1 abilities=31 max_hp=24",
            pod_to_the_credits},
};

/// Where each fight of a route is, its goal marked so that its frames can be told.
std::vector<std::string> mark_fights(walkthrough::Route& road, std::string& fighting) {
    std::vector<std::string> met;
    for (walkthrough::Leg& leg : road) {
        for (walkthrough::Goal& goal : leg.goals) {
            const Fight* fight = fight_of(goal);
            if (!fight) continue;
            met.push_back(fight_label(*fight, leg));
            goal.pursue = [&fighting, label = met.back(),
                           pursue = goal.pursue](walkthrough::Pilot& pilot) {
                fighting = label;
                pursue(pilot);
                fighting.clear();
            };
        }
    }
    return met;
}

/// Thrown when a play has reached the last frame that it is to time.
struct Timed {};

/// Every frame of a stretch from the first that has a player, or only the first `most` of them.
std::vector<RoadFrame> play(const Stretch& stretch, std::size_t most = SIZE_MAX) {
    std::vector<RoadFrame> frames;
    std::string fighting;
    walkthrough::Route road = stretch.road();
    mark_fights(road, fighting);
    const bool route = stretch.start.empty();

    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    walkthrough::Pilot pilot(driver, 1);
    if (!route) {
        drive::add_game_commands(driver);
        pilot.command(stretch.start);
    }
    pilot.run_frame = [&](drive::Driver&) {
        const Situation before(pilot.game());
        const double began = thread_milliseconds();
        driver.wait(1);
        const double taken = thread_milliseconds() - began;
        if (frames.empty() && !before.playing) return;
        const Game& game = pilot.game();
        frames.push_back({.milliseconds = taken,
                          .crowd = game.count<platform::Instance>(),
                          .fight = fighting,
                          // Numbered as the driver's state numbers it: the frames run, this one
                          // among them.
                          .happenings = fmt::format("frame {}: {}", driver.frames_run(),
                                                    describe(before, Situation(game)))});
        if (frames.size() >= most) throw Timed{};
    };
    try {
        walkthrough::Journey(pilot, std::move(road)).follow();
        if (route) pause_and_respawn(driver, pilot);
    } catch (const Timed&) {
        return frames;  // What follows is not timed.
    }
    return frames;
}

/// Both routes, and then each stretch that holds a fight they have not met.
std::vector<const Stretch*> stretches_played() {
    std::vector<const Stretch*> played;
    std::set<std::string> met;
    for (const Stretch& stretch : stretches) {
        std::string fighting;
        walkthrough::Route road = stretch.road();
        const std::vector<std::string> its_fights = mark_fights(road, fighting);
        const bool route = stretch.start.empty();
        if (!route &&
            std::ranges::all_of(its_fights, [&](const auto& f) { return met.contains(f); })) {
            continue;
        }
        met.insert(its_fights.begin(), its_fights.end());
        played.push_back(&stretch);
    }
    return played;
}

/// Each play is the same, frame for frame, so a frame's least time is its own and not the
/// machine's. The replay may stop short.
void keep_least(std::vector<RoadFrame>& frames, const std::vector<RoadFrame>& replayed) {
    if (replayed.size() > frames.size()) throw walkthrough::Stuck("the plays went apart");
    for (std::size_t frame = 0; frame < replayed.size(); ++frame) {
        if (replayed[frame].happenings != frames[frame].happenings) {
            throw walkthrough::Stuck("the plays went apart at " + frames[frame].happenings);
        }
        double& least = frames[frame].milliseconds;
        least = std::min(least, replayed[frame].milliseconds);
    }
}

/// Of each stretch, how many frames it takes to reach the last of those that are as crowded as
/// their fight's most crowded frame. One of them is the fight's row.
std::vector<std::size_t> reach_of_crowded_frames(const std::vector<std::vector<RoadFrame>>& road) {
    std::map<std::string, int> most;
    for (const auto& frames : road) {
        for (const RoadFrame& frame : frames) {
            if (!frame.fight.empty()) most[frame.fight] = std::max(most[frame.fight], frame.crowd);
        }
    }
    std::vector<std::size_t> reach;
    for (const auto& frames : road) {
        std::size_t& last = reach.emplace_back(0);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const RoadFrame& it = frames[frame];
            if (!it.fight.empty() && it.crowd == most[it.fight]) last = frame + 1;
        }
    }
    return reach;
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

std::vector<RoadFrame> road_frames() {
    const std::vector<const Stretch*> played = stretches_played();
    std::vector<std::vector<RoadFrame>> road;
    for (const Stretch* stretch : played) {
        std::vector<RoadFrame>& frames = road.emplace_back(play(*stretch));
        for (int again = 1; again < plays; ++again) keep_least(frames, play(*stretch));
    }

    // Many frames of a fight are often as crowded as each other, and the slowest of them is kept.
    // Each is timed more often, so that the slowest is not merely the unluckiest. A stretch is
    // played again only as far as the last such frame.
    const std::vector<std::size_t> reach = reach_of_crowded_frames(road);
    for (std::size_t each = 0; each < road.size(); ++each) {
        if (reach[each] == 0) continue;
        for (int again = 0; again < crowded_plays; ++again) {
            keep_least(road[each], play(*played[each], reach[each]));
        }
    }

    std::vector<RoadFrame> all;
    for (std::vector<RoadFrame>& frames : road) std::ranges::move(frames, std::back_inserter(all));
    return all;
}

std::vector<RoadFrame> slowest_frames(std::vector<RoadFrame> frames, int count) {
    const auto keep = std::min<std::ptrdiff_t>(count, std::ssize(frames));
    std::ranges::partial_sort(frames, frames.begin() + keep, std::greater(),
                              &RoadFrame::milliseconds);
    frames.resize(keep);
    return frames;
}

std::vector<RoadFrame> most_crowded_fight_frames(const std::vector<RoadFrame>& frames) {
    std::vector<RoadFrame> crowded;
    for (const RoadFrame& frame : frames) {
        if (frame.fight.empty()) continue;
        const auto kept = std::ranges::find(crowded, frame.fight, &RoadFrame::fight);
        if (kept == crowded.end()) {
            crowded.push_back(frame);
        } else if (frame.crowd > kept->crowd ||
                   (frame.crowd == kept->crowd && frame.milliseconds > kept->milliseconds)) {
            *kept = frame;
        }
    }
    return crowded;
}
