#include "platform/memory.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool own_heap = false;
#elif defined(__has_feature)
constexpr bool own_heap = !__has_feature(address_sanitizer);
#else
constexpr bool own_heap = true;
#endif

std::size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Memory, WhatTheHeapHoldsFreeGoesBackToTheSystem) {
    if (!own_heap) GTEST_SKIP() << "the sanitizer keeps a heap of its own";
    // Blocks small enough to be cut from the heap itself, with one kept after them so that the
    // heap cannot simply shrink when they are freed.
    constexpr std::size_t block = 32 << 10;
    constexpr std::size_t count = 512;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        blocks.emplace_back(new char[block]);
        std::memset(blocks.back().get(), 1, block);
    }
    const auto pin = std::make_unique<char[]>(64);
    blocks.clear();
    const std::size_t before = resident_bytes();
    give_back_freed_memory();
    EXPECT_LT(resident_bytes() + count * block / 2, before);
}

}  // namespace
}  // namespace platform
