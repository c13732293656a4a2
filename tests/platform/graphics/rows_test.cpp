#include "platform/graphics/rows.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Rows, ABlockBlendsAsItsPixelsDoOneByOne) {
    constexpr int rows = 4;
    for (const int width : {5, 16, 130}) {
        for (const std::uint8_t odd_alpha : {0, 100, 255}) {
            // Two clear rows and two opaque ones, the second of each with an odd last pixel.
            std::vector<Color> above(std::size_t{2} * width, colors::transparent);
            above.resize(std::size_t{rows} * width, colors::white);
            above[2 * width - 1] = above.back() = {200, 100, 50, odd_alpha};

            std::vector<Color> block(above.size(), colors::black);
            std::vector<Color> singly = block;
            blend_rows(Row(block).first(width), width, above.data(), width, rows);
            for (std::size_t i = 0; i < above.size(); ++i) blend_row({&singly[i], 1}, &above[i]);
            EXPECT_TRUE(block == singly) << width << " wide, alpha " << +odd_alpha;
        }
    }
}

}  // namespace
}  // namespace platform
