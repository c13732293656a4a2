#pragma once

#include <vector>

#include "platform/graphics/image.h"

namespace platform {

/// A picture that is drawn as it is, frame after frame, such as a border: the stretches of its rows
/// that show are found once, and only they are drawn.
class Overlay {
public:
    Overlay() = default;
    explicit Overlay(Image picture);

    /// Lays it over the target as the picture itself would be laid, its top-left corner on the
    /// pixel `at`, which is whole.
    void draw(Image& target, Vec2 at) const;

    const Image& picture() const { return picture_; }

private:
    /// Pixels of one row that all show, between two that do not.
    struct Stretch {
        int y = 0;
        int x = 0;
        int length = 0;
        bool opaque = false;  ///< All of them: they are copied rather than blended.
    };

    /// All of it lying on the target, its top-left corner on that pixel.
    void draw_within(Image& target, int left, int top) const;

    Image picture_;
    std::vector<Stretch> stretches_;
};

}  // namespace platform
