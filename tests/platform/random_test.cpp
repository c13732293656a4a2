/*
 * Compares Random with a plain reference generator, draw by draw and for exact equality. Both
 * start from the same seed and advance together, so a draw that took more or fewer steps than one
 * would also upset the draws after it.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

/// The sequence as it was first written, step by step: saved runs and the walkthroughs' key scripts
/// rest on every draw coming out the same.
class FirstSequence {
public:
    explicit FirstSequence(std::uint64_t seed) : state_(seed) {}

    double unit() {
        // The sum is stored and wraps at 64 bits; the mixing below works on a copy and never feeds
        // back into the state.
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        bits ^= bits >> 31;
        // Dropping 11 bits leaves 53, as many as a double holds exactly, and the divisor is 2 to
        // the 53rd, so the result is at least 0 and below 1.
        return static_cast<double>(bits >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state_;
};

TEST(Random, EveryDrawKeepsTheFirstSequence) {
    for (const std::uint64_t seed : {0ull, 1ull, 2ull, 0x9e3779b97f4a7c15ull, ~0ull}) {
        Random random(seed);
        FirstSequence first(seed);
        for (int draw = 0; draw < 200'000; ++draw) {
            switch (draw % 5) {
                case 0: ASSERT_EQ(random.real(-2, 2), -2 + 4 * first.unit()) << draw; break;
                case 1:
                    // Both ends count, which makes 13 values: a unit of 0.99 gives 12.87, cut to
                    // 12, and so 9.
                    ASSERT_EQ(random.whole(-3, 9), -3 + static_cast<int>(first.unit() * 13))
                        << draw;
                    break;
                case 2: ASSERT_EQ(random.one_in(3), static_cast<int>(first.unit() * 3) == 0); break;
                case 3:
                    ASSERT_EQ(random.sign(), static_cast<int>(first.unit() * 2) == 0 ? -1 : 1);
                    break;
                default:
                    ASSERT_EQ(random.pick({1.1, 0.8, 0.9}),
                              (std::initializer_list<double>{1.1, 0.8, 0.9}
                                   .begin()[static_cast<int>(first.unit() * 3)]));
            }
        }
    }
}

TEST(Random, KnownSeedGivesKnownDraws) {
    Random random(1);
    // The hexadecimal literal states the double to its last bit, so no rounding can hide a change.
    EXPECT_EQ(random.real(0, 1), 0x1.22145bd91204bp-1);
    EXPECT_EQ(random.whole(0, 1'000'000), 745782);
}

}  // namespace
}  // namespace platform
