#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drive/game_commands.h"

/// What a symbol of a plan places, at the centre of its cell.
struct Placed {
    std::string obj;
    std::vector<std::string> methods;
    double x_scale = 1;
    double y_scale = 1;
    double angle = 0;
};

/// A test's room. In the plan `#` is a wall, `~` water and `@` where the player starts; the legend
/// gives any other symbol. A plan of fewer than 12 rows lies at the bottom of the screen.
struct TestRoom {
    std::vector<std::string_view> plan;
    std::map<char, Placed> legend;
    RoomId id = default_start_room;
    int map = 0;
    std::map<std::string, std::string>
        record;            ///< Such as {"quest", "qu_004"}, {"rightopen", "1"}.
    bool flooded = false;  ///< Water in every cell as well, walls included.
};

/// Walls all round a floor at y 176, with the player at (40, 152).
TestRoom walled_room();

/// Into the save area, where they hide the shipped maps of the same numbers.
void write_maps(platform::Files& files, const std::vector<TestRoom>& rooms);
drive::StartPoint start_of(const TestRoom& room);
