#pragma once

#include <string>
#include <vector>

#include "core/globals.h"

namespace benchmark {
class State;
}

void floor_frame(benchmark::State& state);

// In a world of seven maps, each of 40 screens with a tile in every cell.

void crowded_frame(benchmark::State& state, int screens);
/// From a map that has only just been read.
void build_area(benchmark::State& state);
/// And build the area there.
void change_map(benchmark::State& state);
void new_game(benchmark::State& state);
void open_pause(benchmark::State& state);
/// On a screen of the first map, the minimap beside it.
void level_editor_frame(benchmark::State& state);

/// With the crab's walk loaded, playing.
void animation_editor_frame(benchmark::State& state);

struct RoadFrame {
    double milliseconds = 0;
    /// Instances at its end.
    int crowd = 0;
    /// The boss fight that it is a frame of, if any.
    std::string fight;
    std::string happenings;
};

/// Every frame of the roads that the walkthrough plays to the credits, then a pause and a respawn,
/// each the least of several plays, and of more for those as crowded as their fight's most crowded.
std::vector<RoadFrame> road_frames();
/// The slowest first.
std::vector<RoadFrame> slowest_frames(std::vector<RoadFrame> frames, int count);
/// Of each fight, the frame with the most instances, in the order that they were met.
std::vector<RoadFrame> most_crowded_fight_frames(const std::vector<RoadFrame>& frames);

/// The slowest of the frames that first draw in a language, its font still unopened: a line of
/// dialogue as it types itself, then the pause menu.
double first_words(Language language);
