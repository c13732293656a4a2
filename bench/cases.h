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

struct SlowFrame {
    double milliseconds = 0;
    std::string happenings;
};

/// Of the walkthrough followed by a pause and a respawn, the slowest first.
std::vector<SlowFrame> slowest_frames(int count);

/// The slowest of the frames that first draw in a language, its font still unopened: a line of
/// dialogue as it types itself, then the pause menu.
double first_words(Language language);
