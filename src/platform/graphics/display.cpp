/*
 * Gathers the span drawn in each row, and fits the interface layer into a window. `RowChanges`
 * widens its spans until `clear` resets them. `window_picture` draws the layer on black where
 * `picture_in` places it.
 */
#include "platform/graphics/display.h"

#include <algorithm>

#include "platform/graphics/blit.h"

namespace platform {

void RowChanges::add(const std::vector<Span>* drawn) {
    if (!known_) return;
    if (!drawn || drawn->size() != rows_.size()) {
        // One drawing without matching rows makes the whole record unknown until `clear`.
        known_ = false;
        return;
    }
    for (std::size_t y = 0; y < rows_.size(); ++y) {
        rows_[y] = joined(rows_[y], (*drawn)[y]);
    }
}

void RowChanges::clear(int height) {
    rows_.assign(static_cast<std::size_t>(std::max(height, 0)), Span{});
    known_ = true;
}

Rect Display::picture_in(Size window) const {
    const Size layer = interface_layer.size();
    if (layer.width <= 0 || layer.height <= 0) return {};
    // The smaller ratio keeps the whole layer in view: 320 by 200 in 1000 by 600 gives 3, so 960
    // by 600 at (20, 0).
    const double scale = std::min(static_cast<double>(window.width) / layer.width,
                                  static_cast<double>(window.height) / layer.height);
    const int width = to_pixel(layer.width * scale);
    const int height = to_pixel(layer.height * scale);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Image Display::window_picture() const {
    Image picture(window_size, colors::black);
    const Rect place = picture_in(window_size);
    if (place.width <= 0 || place.height <= 0) return picture;
    // Scales are taken from the rounded size, so that the layer fills its place.
    blit(picture, {interface_layer, interface_layer.bounds(), {}},
         {static_cast<double>(place.x), static_cast<double>(place.y)},
         {.x_scale = static_cast<double>(place.width) / interface_layer.width(),
          .y_scale = static_cast<double>(place.height) / interface_layer.height()});
    return picture;
}

}  // namespace platform
