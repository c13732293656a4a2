#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// The game's one source of chance (SplitMix64). The standard distributions are left alone because
/// their results differ between libraries, and a seed must give the same run everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From `low` up to, but not including, `high`.
    double real(double low, double high) { return low + (high - low) * unit(); }
    /// From `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    bool one_in(int cases) { return whole(1, cases) == 1; }
    /// -1 or 1.
    int sign() { return one_in(2) ? -1 : 1; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[whole(0, static_cast<int>(choices.size()) - 1)];
    }

private:
    double unit() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    std::uint64_t state_;
};

}  // namespace platform
