#pragma once

#include <cmath>

#include "platform/geometry.h"
#include "platform/random.h"

/// Moves toward a target without passing it.
constexpr double approach(double value, double target, double step) {
    if (value < target) return value + step < target ? value + step : target;
    return value - step > target ? value - step : target;
}

/// Into the range from `low` up to, but not including, `high`. An empty range gives `low`.
inline double wrap(double value, double low, double high) {
    const double span = high - low;
    if (!(span > 0)) return low;
    return std::fmod(std::fmod(value - low, span) + span, span) + low;
}

/// The frame a counter stands on: its whole part, but a counter that stepped by fractions to just
/// under a whole number counts as on it.
inline int whole_part(double value) {
    return static_cast<int>(std::floor(value + platform::tolerance));
}

/// Whether a counter that steps by fractions stands on a multiple of `step`.
inline bool is_multiple_of(double value, double step) {
    if (!(std::abs(step) > platform::tolerance)) return false;
    const double left = std::abs(std::fmod(value, step));
    return left <= platform::tolerance || std::abs(step) - left <= platform::tolerance;
}

/// To the nearest multiple; a tie goes to the lower.
inline double mround(double n, double multiple) {
    const double lower = std::trunc(n / multiple) * multiple;
    const double upper = lower + multiple;
    return n - lower > upper - n ? upper : lower;
}

/// Unlike std::clamp, it takes any mix of whole numbers, reals and watched fields.
constexpr double clamp(double value, double low, double high) {
    if (value < low) return low;
    return value > high ? high : value;
}

/// A whole-pixel offset of up to `spread` each way, drawn across first, then down.
inline Vec2 scatter(platform::Random& random, int spread) {
    const double across = random.whole(-spread, spread);
    return {across, static_cast<double>(random.whole(-spread, spread))};
}

constexpr int sign(double value) {
    if (platform::same(value, 0)) return 0;
    return value > 0 ? 1 : -1;
}

constexpr int set_bitwise_flag(int value, int flag, bool on) {
    return on ? value | flag : value & ~flag;
}

/// Whether every bit of the flag is set.
constexpr bool get_bitwise_flag(int value, int flag) {
    return (value & flag) == flag;
}
