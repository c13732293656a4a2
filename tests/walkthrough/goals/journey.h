#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "walkthrough/goals/goals.h"

namespace walkthrough {

/// What is to be done in one room.
struct Leg {
    int map;
    std::string_view room;
    std::vector<Goal> goals;
};

using Route = std::vector<Leg>;

/// Follows a route. After a death it goes on from the last save, and after a slip from the last
/// goal that lies on the floor it has landed on. It gives up after a dozen of either between two
/// saves.
class Journey {
public:
    /// A goal's number, counted through the whole route.
    using Position = std::size_t;

    Journey(Pilot& pilot, Route route);
    Journey(const Journey&) = delete;
    ~Journey() { pilot_.on_save = {}; }

    /// Called for each save, with the position to go on from once it is loaded.
    std::function<void(Position)> on_save;

    /// Called with a line about each death and slip.
    std::function<void(const std::string&)> on_setback;

    /// Asked after each goal that is met: `follow` returns when it holds.
    std::function<bool()> stop_after;

    /// To the end, or until the goal before `until` is met. Throws Stuck, which names the room and
    /// the goal.
    void follow(Position from = 0, std::optional<Position> until = {});
    /// Loads the first slot from the title, for a save made at that position.
    void load(Position saved_at);
    int deaths() const { return deaths_; }

private:
    struct Stop {
        int map;
        RoomId room;
        Goal goal;
    };
    struct Room {
        int map;
        RoomId room;
    };

    void pursue(const Stop& stop, const Goal& goal);
    /// Enemies keep time, so the same keys at the same moments would die the same death: once
    /// back in the room of a death, the journey waits a moment before a goal, once.
    void hesitate_where_it_died();
    void respawn();
    std::string describe(std::string_view trouble) const;
    void note_setback(std::string_view trouble) const;
    std::optional<Position> find_footing() const;
    [[noreturn]] void give_up(std::string_view trouble) const;

    Pilot& pilot_;
    std::vector<Stop> stops_;
    Position next_ = 0;
    Position saved_ = 0;
    std::optional<Room> died_in_;
    int deaths_ = 0;
    int deaths_since_save_ = 0;
    int slips_since_save_ = 0;
};

}  // namespace walkthrough
