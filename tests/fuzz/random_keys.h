#pragma once

#include <cstdint>
#include <map>

#include "drive/driver.h"

/// Hands that do not know the game: they hold and let go of its keys at a person's pace.
class RandomKeys {
public:
    RandomKeys(drive::Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void play(int frames);
    void let_go();

private:
    struct Habit;

    void use(const Habit& habit, bool paused);

    drive::Driver& driver_;
    platform::Random random_;
    std::map<platform::Key, int> held_;  ///< With the frames that each has to go.
};
