#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/test_room.h"

/// Where an outing begins.
struct Venue {
    std::string name;
    drive::StartPoint start;
    /// A generated venue's. They hold views of `rows`, which is why that is shared.
    std::vector<TestRoom> rooms;
    std::shared_ptr<const void> rows;
};

/// One spell of random keys, in a game of its own.
struct Outing {
    /// Each body, without abilities and with all of them.
    static constexpr int kit_count = 10;

    const Venue& venue;
    int kit = 0;
    std::uint64_t seed = 0;

    std::string describe() const;
    /// Gives the frames that it took. Throws when the player is left outside the area, inside a
    /// wall or without control, having saved a picture of that.
    std::int64_t play(int frames, const std::string& picture_path) const;
};
