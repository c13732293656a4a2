#pragma once

#include <functional>

#include "core/game.h"
#include "drive/driver.h"

namespace drive {

inline Game& game_of(Driver& driver) {
    return static_cast<Game&>(driver.engine());
}

struct StartPoint {
    int map = 0;
    RoomId room = default_start_room;
    Vec2 position;
};

/// Begins a new game in the first slot at a spot, saves there, and returns once play runs.
/// `adjust` may change the new game's progress first. Throws CommandError.
void start_play(Driver& driver, const StartPoint& start,
                const std::function<void(Progress&)>& adjust = {});

/// The `start` command, and the game's part of `state`.
void add_game_commands(Driver& driver);

}  // namespace drive
