/*
 * Turns text into images and images back into text, so that tests can state a picture as a string.
 * Both directions share one pair of tables, and the drawing helper runs a callback on a new image
 * and returns the result as text.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"

// Pictures as text, with "/" between rows: "r./.w".

namespace platform {

// A letter and its colour share an index, so both tables must keep the same order and length.
inline constexpr std::string_view sketch_letters = ".kwrgb";
inline constexpr Color sketch_colors[] = {colors::transparent, colors::black, colors::white,
                                          colors::red,         colors::green, colors::blue};

inline Image sketched(std::string_view rows) {
    // Without a "/" find gives npos, and the whole text is one row. For "r./.w" the width is 2 and
    // the height (5 + 1) / 3 = 2.
    const int width = static_cast<int>(std::min(rows.find('/'), rows.size()));
    Image image({width, static_cast<int>(rows.size() + 1) / (width + 1)});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            image.row(y)[x] = sketch_colors[sketch_letters.find(rows[y * (width + 1) + x])];
        }
    }
    return image;
}

inline std::string sketch_of(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0) rows += '/';
        for (int x = 0; x < image.width(); ++x) {
            const Color* known = std::ranges::find(sketch_colors, image.at(x, y));
            rows += known == std::end(sketch_colors) ? '?' : sketch_letters[known - sketch_colors];
        }
    }
    return rows;
}

/// What `draw` leaves on a clear image.
template <class Draw>
std::string drawn(Graphics& graphics, Size size, const Draw& draw) {
    Image image(size);
    const auto target = graphics.draw_to(image);
    draw();
    return sketch_of(image);
}

}  // namespace platform
