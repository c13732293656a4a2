// The least that a frame can cost: its pixels, moved by plain loops.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "cases.h"
#include "core/base.h"

namespace {

using Pixels = std::vector<std::uint32_t>;

// Black with its top byte full. As a mask in draw_tile, it lets through a pixel with any bit of
// that byte set.
constexpr std::uint32_t opaque = 0xff000000;

// Nothing is clipped: a whole cell must fit to the right of `corner` and below it.
void draw_tile(const Pixels& tile, std::uint32_t* corner) {
    for (int y = 0; y < cell_size; ++y) {
        for (int x = 0; x < cell_size; ++x) {
            const std::uint32_t pixel = tile[y * cell_size + x];
            std::uint32_t& under = corner[y * screen_width + x];
            under = pixel & opaque ? pixel : under;
        }
    }
}

}  // namespace

void floor_frame(benchmark::State& state) {
    Pixels tile(std::size_t{cell_size} * cell_size, opaque);
    Pixels view(std::size_t{screen_width} * screen_height);
    Pixels canvas(std::size_t{canvas_size.width} * canvas_size.height);
    Pixels layer = canvas;
    std::array<std::uint32_t, 4> palette{};
    // Were these not made visible to the outside, the compiler could fold the constant tile and
    // the zeroed palette into the loops, and drop the copy to `layer`, which nothing reads.
    benchmark::DoNotOptimize(tile.data());
    benchmark::DoNotOptimize(layer.data());
    benchmark::DoNotOptimize(palette);

    while (state.KeepRunning()) {
        std::ranges::fill(view, opaque);
        // Relies on both screen sizes being whole multiples of cell_size, or the last tiles would
        // run past the view.
        for (int y = 0; y < screen_height; y += cell_size) {
            for (int x = 0; x < screen_width; x += cell_size) {
                draw_tile(tile, &view[y * screen_width + x]);
            }
        }
        std::ranges::fill(canvas, opaque);
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                // Shifts first, then masks: the top two bits of the low byte, so 0x80 gives 2 and
                // 0xff gives 3.
                const std::uint32_t grey = view[y * screen_width + x] >> 6 & 3;
                canvas[y * canvas_size.width + x] = palette[grey];
            }
        }
        std::ranges::copy(canvas, layer.begin());
        benchmark::ClobberMemory();
    }
}
