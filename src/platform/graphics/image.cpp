/*
 * Fills, clips and copies blocks of pixels that lie row after row in one array, with no gap
 * between rows. Areas given by the caller pass through `intersection` first, so the loops index
 * without further checks. A fill also keeps the blank flag and the seal true to the pixels: both
 * are dropped before a write, and kept when nothing would change.
 */
#include "platform/graphics/image.h"

#include <algorithm>

#include "platform/graphics/rows.h"

namespace platform {

Rect intersection(Rect one, Rect other) {
    // Far edges are worked out wide: a corner plus a size may not fit an int.
    const auto shared = [](std::int64_t start, std::int64_t end, std::int64_t other_end) {
        // The start is no less than either corner, so the difference is at most the smaller size
        // and fits an int. Starting at 8 with ends 5 and 20 gives -3, held at 0.
        return static_cast<int>(std::max<std::int64_t>(std::min(end, other_end) - start, 0));
    };
    const int x = std::max(one.x, other.x);
    const int y = std::max(one.y, other.y);
    const int width =
        shared(x, std::int64_t{one.x} + one.width, std::int64_t{other.x} + other.width);
    const int height =
        shared(y, std::int64_t{one.y} + one.height, std::int64_t{other.y} + other.height);
    // Blocks that overlap in one direction only lose both sizes, so `fill_around` can test the
    // width alone.
    return width > 0 && height > 0 ? Rect{x, y, width, height} : Rect{};
}

Image::Image(Size size, Color fill)
    : size_{std::max(size.width, 0), std::max(size.height, 0)},
      pixels_(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), fill),
      blank_(fill == colors::transparent) {}

void Image::fill(Color color) {
    if (blank_ && color == colors::transparent) return;
    sealed_.on = false;
    fill_row(pixels_, color);
    blank_ = color == colors::transparent;
}

void Image::fill_around(Color color, Rect kept) {
    kept = intersection(kept, bounds());
    if (kept.width == 0) return fill(color);
    // Nothing is filled, and the seal holds.
    if (kept == bounds()) return;
    if (blank_ && color == colors::transparent) return;
    blank_ = false;
    sealed_.on = false;
    // Between the right end of one row of the part and the left end of the next, the pixels in
    // memory are all outside it.
    const auto fill_between = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        fill_row({pixels_.data() + from, static_cast<std::size_t>(to - from)}, color);
    };
    const auto place = [&](int x, int y) { return std::ptrdiff_t{y} * size_.width + x; };
    std::ptrdiff_t from = 0;
    // On a 4 by 3 image keeping {1, 1, 2, 1}, this fills pixels 0 to 4, then resumes at 7, and the
    // last call fills 7 to 11.
    for (int y = kept.y; y < kept.y + kept.height; ++y) {
        fill_between(from, place(kept.x, y));
        from = place(kept.x + kept.width, y);
    }
    fill_between(from, std::ssize(pixels_));
}

void Image::fill(Color color, Rect area) {
    area = intersection(area, bounds());
    if (area.width == 0 || area.height == 0) return;
    if (blank_ && color == colors::transparent) return;
    blank_ = false;
    sealed_.on = false;
    for (int y = area.y; y < area.y + area.height; ++y) {
        fill_row({row(y) + area.x, static_cast<std::size_t>(area.width)}, color);
    }
}

Image Image::cut(Rect area) const {
    Image piece({area.width, area.height});
    const Rect inside = intersection(area, bounds());
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        // An area starting at x = -2 and 5 wide copies three pixels into columns 2 to 4 of the
        // piece.
        std::copy_n(row(y) + inside.x, inside.width, piece.row(y - area.y) + (inside.x - area.x));
    }
    return piece;
}

}  // namespace platform
