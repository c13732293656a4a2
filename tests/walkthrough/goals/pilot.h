#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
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

    /// One frame, whatever is on screen.
    void frame(const Keys& keys = {});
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

    /// Goals measure from the corner of this room, wherever the player is.
    void measure_from(RoomId room) { room_ = room; }
    /// A point of the area, as goals measure it.
    Vec2 measure(Vec2 point) const;

    /// The quests that have run, in the order of their first frames.
    const std::vector<std::string>& scenes() const { return scenes_; }
    bool has_seen(std::string_view quest) const;

    /// Everything pressed so far, as commands for mechtrel-drive.
    std::string script() const;

private:
    void set_key(std::string_view name, bool down);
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
};

}  // namespace walkthrough
