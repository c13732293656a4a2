#pragma once

#include "support/play.h"

/// How many pixels of an area are neither black nor transparent.
inline int lit_pixels(const Image& image, Rect area) {
    int lit = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Color pixel = image.at(x, y);
            if (pixel.alpha > 0 && pixel != colors::black) ++lit;
        }
    }
    return lit;
}

/// The row on which the weight of the lit pixels lies, as a fraction.
inline double ink_middle(const Image& image) {
    double rows = 0;
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int in_row = lit_pixels(image, {0, y, image.width(), 1});
        rows += static_cast<double>(y) * in_row;
        lit += in_row;
    }
    return lit > 0 ? rows / lit : 0;
}

/// The picture that a routine draws on an empty canvas.
template <class Draw>
Image picture_of(Game& game, Draw draw) {
    Image image(canvas_size);
    const auto target = game.graphics.draw_to(image);
    draw();
    return image;
}
