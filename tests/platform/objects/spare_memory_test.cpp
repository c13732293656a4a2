#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/objects/instance.h"

namespace platform {
namespace {

/// Of a size that no other instance of the tests has.
struct Spark : Instance {
    std::array<double, 37> payload{};
};

#ifdef __GLIBC__
std::size_t heap_in_use() {
    return mallinfo2().uordblks;
}

TEST(SpareMemory, SlabsThatNoInstanceLivesInGoBackAndTheOthersStay) {
    constexpr int burst_size = 500;
    std::vector<std::unique_ptr<Spark>> burst;
    const auto make_burst = [&] {
        for (int i = 0; i < burst_size; ++i) burst.push_back(std::make_unique<Spark>());
    };
    // It shares its slab with the burst's first.
    auto survivor = std::make_unique<Spark>();
    survivor->payload.fill(7);
    const std::size_t before = heap_in_use();
    // What the burst lived in goes back; a little of the lists that kept it may stay.
    const auto given_back = [&] { return heap_in_use() < before + burst_size * sizeof(Spark) / 4; };
    for (int round = 0; round < 2; ++round) {
        make_burst();
        for (auto& spark : burst) spark->payload.fill(1);
        burst.clear();
        Instance::free_spare_memory();
        EXPECT_TRUE(given_back()) << round;
        EXPECT_EQ(survivor->payload.front(), 7);
        EXPECT_EQ(survivor->payload.back(), 7);
    }
}
#endif

}  // namespace
}  // namespace platform
