#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "drive/driver.h"
#include "player/player.h"

namespace walkthrough {

/// What is held down for one frame.
struct Keys {
    int side = 0;  ///< -1 left, 1 right.
    bool up = false;
    bool down = false;
    bool jump = false;
    bool shoot = false;
    bool rocket = false;
    bool eject = false;
    bool dash = false;
};

/// How a person meets a boss: acting on what they saw of it some frames before, though they know
/// what they pressed and where that takes their own suit, and now and then missing a press, which
/// then stays missed until the key comes up, or until the lag has passed and they see that their
/// suit did not answer, and press again.
struct Reflexes {
    int lag = 0;          ///< Frames.
    int miss_one_in = 0;  ///< Presses; 0 misses none.
};

/// One boss fight, from the first time its life bar showed to the win.
struct FightRecord {
    int map = 0;
    RoomId room;
    std::string boss;  ///< The type that the bar followed.
    int tries = 1;
    /// The vehicle's points at the win, as "left/most"; nothing for one that a hit ends.
    std::optional<std::string> left;
    bool won = false;
};

/// Thrown out of a goal when the player is gone.
struct Died : std::exception {};

/// Thrown out of a goal that cannot be met from where the player is.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The hands on the keyboard. It may look at all of the game, but acts on it by keys alone, and
/// writes down what it presses.
class Pilot {
public:
    /// The driver's first frame has not run, or else `script` will not replay.
    Pilot(drive::Driver& driver, int seed);

    /// Runs one frame. A benchmark puts its stopwatch round this.
    std::function<void(drive::Driver&)> run_frame = [](drive::Driver& driver) { driver.wait(1); };
    /// Called when a save has reached the disk.
    std::function<void()> on_save;

    const Game& game() const;
    /// Throws Died.
    const obj_player& player() const;
    bool in_suit() const { return player().vehicle == vehicle_kind::suit; }

    /// One frame, whatever is on screen, with the keys that the goal decided on.
    void frame(const Keys& decided = {});
    /// One frame of play. If a scene, a door or a screen change then takes over, it sits through
    /// that and confirms every line. Throws Died, or Stuck when its patience has run out.
    void act(const Keys& keys = {});
    /// Runs a line of the driver's, such as a `start` that begins play somewhere, and writes it
    /// down.
    void command(std::string_view line);
    /// Allows this many more calls of `act`.
    void set_patience(int frames) { patience_ = frames; }
    /// True on every other frame: a key must come up to be pressed again.
    bool tap() const { return driver_.frames_run() % 2 == 0; }
    /// Frames run since the driver started: a sight stamped with it tells how late it comes.
    std::int64_t now() const { return driver_.frames_run(); }

    /// Goals measure from the corner of this room, wherever the player is.
    void measure_from(RoomId room) { room_ = room; }
    /// A point of the area, as goals measure it.
    Vec2 measure(Vec2 point) const;

    /// The quests that have run, in the order of their first frames.
    const std::vector<std::string>& scenes() const { return scenes_; }
    bool has_seen(std::string_view quest) const;

    /// Everything pressed so far, as commands for mechtrel-drive.
    std::string script() const;
    /// Makes room for that much of the record and writes over all of it, so that the record never
    /// moves as it grows, and all of its memory is in use from now on.
    void reserve_script(std::size_t bytes);
    /// Of the record so far, without copying it.
    std::size_t script_bytes() const { return script_.size(); }

    /// From now on, while a boss's life bar shows, the fight is seen late and presses are missed
    /// as these reflexes say.
    void fight_like_a_person(Reflexes reflexes, int seed);
    /// What there was to see of the fight as many frames ago as the reflexes lag: a fight goal
    /// hands in what it sees of the boss now (its phase, its shots, where it stands), once a frame
    /// or more, and decides on what comes back. Its own suit it reads as it is: a person knows
    /// what they pressed. Outside a fight, or with no lag, that is what it sees now. One history
    /// is kept for each kind of sight, until the fight ends.
    template <class Sight>
    Sight seen(const Sight& now);
    /// A boss that fights with no life bar, such as the hot-boy, is met as if one showed while its
    /// goal says so: the reflexes hold and the fight is recorded. An empty name ends it.
    void meet_barless_boss(std::string_view type) { barless_boss_ = type; }
    /// Every boss fight met so far.
    const std::vector<FightRecord>& fights() const { return fights_; }

private:
    /// The keys that a press can be missed on: left, right, up, down and the rest.
    static constexpr int key_count = 9;

    void set_key(std::string_view name, bool down);
    Keys through_reflexes(const Keys& decided);
    /// Records a fight's start and end, whenever in a frame they came.
    void note_fight();
    void name_the_boss(FightRecord& fight) const;
    bool fight_is_on() const;
    void note_scene();
    bool has_control() const;
    void sit_through(const Keys& held);

    drive::Driver& driver_;
    RoomId room_;
    int patience_ = 0;
    std::vector<std::string> scenes_;

    std::string script_;
    int unwritten_frames_ = 0;
    std::vector<std::string_view> held_;

    Reflexes reflexes_;
    std::mt19937 chance_;
    struct Sighting {
        std::int64_t frame;
        std::any sight;
    };
    std::map<std::type_index, std::deque<Sighting>> sightings_;
    std::array<bool, key_count> was_down_{};
    std::array<bool, key_count> missed_{};
    std::array<int, key_count> missed_for_{};  ///< Frames that a missed key has been held.
    std::vector<FightRecord> fights_;
    bool fallen_in_fight_ = false;
    std::optional<std::string> left_at_the_fall_;
    bool fight_was_on_ = false;
    std::string barless_boss_;
};

template <class Sight>
Sight Pilot::seen(const Sight& now) {
    if (!fight_is_on() || reflexes_.lag <= 0) return now;
    std::deque<Sighting>& history = sightings_[std::type_index(typeid(Sight))];
    const std::int64_t frame = driver_.frames_run();
    if (!history.empty() && history.back().frame == frame) {
        history.back().sight = now;
    } else {
        history.push_back({.frame = frame, .sight = now});
    }
    // What was seen the lag ago; until the fight is that old, its first sight is all there is.
    // A goal that looked away meanwhile gets the first it saw since.
    while (history.front().frame < frame - reflexes_.lag) history.pop_front();
    return std::any_cast<const Sight&>(history.front().sight);
}

}  // namespace walkthrough
