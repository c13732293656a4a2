#include "platform/objects/mask.h"

#include <algorithm>
#include <cmath>

#include "platform/pixel_grid.h"

namespace platform {
namespace {

/// Small enough that the difference of any two coordinates fits an int.
constexpr double world_limit = 1 << 29;

/// Most instances stand unscaled or merely mirrored, on a sprite whose origin is a whole pixel,
/// well within these bounds. Their sums can be made in integers, which is the same and a good deal
/// cheaper: every search and every move asks for a mask's bounds.
constexpr double far = 1 << 28;
constexpr int small = 1 << 16;

bool small_whole(double value) {
    return std::abs(value) < small && static_cast<double>(static_cast<int>(value)) == value;
}

bool small_box(const Box& box) {
    const auto near = [](int value) { return value > -small && value < small; };
    return near(box.left) && near(box.top) && near(box.right) && near(box.bottom);
}

/// A longer run of pixels is sampled at wider steps, so that an absurd scale cannot hang a search.
constexpr int most_samples = 2048;

/// From whole numbers of any size.
Box world_box(double left, double top, double right, double bottom) {
    left = std::max(left, -world_limit), top = std::max(top, -world_limit);
    right = std::min(right, world_limit), bottom = std::min(bottom, world_limit);
    if (!(left <= right && top <= bottom)) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom)};
}

Box intersection(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// The upright rectangle round four points.
struct Extent {
    Extent(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
        : low{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
          high{std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})} {}

    Vec2 low;
    Vec2 high;
};

template <class Test>
bool any_between(int first, int last, Test test) {
    const int step = 1 + (last - first) / most_samples;
    for (int at = first; at <= last; at += step) {
        if (test(at)) return true;
    }
    return false;
}

template <class Test>
bool any_pixel(const Box& area, Test test) {
    return any_between(area.top, area.bottom, [&](int y) {
        return any_between(area.left, area.right, [&](int x) { return test(x, y); });
    });
}

/// Walks the pixels of a line that lie inside an area. The line is no steeper than a diagonal.
template <class Test>
bool any_along_shallow(Vec2 from, Vec2 to, Box area, Test test) {
    if (to.x < from.x) std::swap(from, to);
    const double slope = from.y == to.y ? 0 : (to.y - from.y) / (to.x - from.x);
    area = intersection(area, pixels_between(from, to));
    if (slope != 0) {
        const double at_top = from.x + (area.top - 0.5 - from.y) / slope;
        const double at_bottom = from.x + (area.bottom + 0.5 - from.y) / slope;
        area = intersection(area, world_box(std::floor(std::min(at_top, at_bottom)), area.top,
                                            std::ceil(std::max(at_top, at_bottom)), area.bottom));
    }
    return !area.empty() && any_between(area.left, area.right, [&](int x) {
        const double y = std::floor(from.y + slope * (x - from.x) + pixel_center);
        return y >= area.top && y <= area.bottom && test(x, static_cast<int>(y));
    });
}

}  // namespace

Box pixels_between(Vec2 corner, Vec2 opposite) {
    corner = rounded(corner), opposite = rounded(opposite);
    if (opposite.x < corner.x) std::swap(corner.x, opposite.x);
    if (opposite.y < corner.y) std::swap(corner.y, opposite.y);
    return world_box(corner.x, corner.y, opposite.x, opposite.y);
}

Pose::Pose(const Instance& instance, const Sprite& sprite, Vec2 place)
    : place_(rounded(place)),
      origin_(sprite.origin),
      scale_{instance.x_scale, instance.y_scale},
      across_(instance.rotation == 0 ? Vec2{1, 0} : along(std::fmod(instance.rotation, 360))),
      whole_(across_.x == 1 && across_.y == 0 && std::abs(scale_.x) == 1 &&
             std::abs(scale_.y) == 1 && small_whole(origin_.x) && small_whole(origin_.y) &&
             std::abs(place_.x) < far && std::abs(place_.y) < far) {}

Vec2 Pose::in_scene(Vec2 in_frame) const {
    const double x = (in_frame.x - origin_.x) * scale_.x;
    const double y = (in_frame.y - origin_.y) * scale_.y;
    return place_ + Vec2{x * across_.x - y * across_.y, x * across_.y + y * across_.x};
}

Vec2 Pose::in_frame(int x, int y) const {
    const Vec2 offset{x - place_.x + pixel_center, y - place_.y + pixel_center};
    return origin_ + Vec2{(offset.x * across_.x + offset.y * across_.y) / scale_.x,
                          (offset.y * across_.x - offset.x * across_.y) / scale_.y};
}

// In a pose that is `whole_`, every edge falls on a whole pixel, and `span` would round nothing.
Box Pose::whole_span(const Box& part) const {
    // The frame's pixels from `low` to `high` lie on those from place + low - origin to
    // place + high - origin, or from place + origin - high - 1 to place + origin - low - 1 when
    // mirrored.
    const auto along_axis = [](int low, int high, double origin, double scale, double place) {
        const int at = static_cast<int>(place), from = static_cast<int>(origin);
        return scale > 0 ? std::pair{at + low - from, at + high - from}
                         : std::pair{at + from - high - 1, at + from - low - 1};
    };
    const auto [left, right] = along_axis(part.left, part.right, origin_.x, scale_.x, place_.x);
    const auto [top, bottom] = along_axis(part.top, part.bottom, origin_.y, scale_.y, place_.y);
    return {left, top, right, bottom};
}

Box Pose::span(const Box& part) const {
    if (part.empty()) return {};
    if (whole_ && small_box(part)) return whole_span(part);
    if (!std::isnormal(scale_.x * scale_.y)) return {};
    const double left = part.left, top = part.top;
    const double right = part.right + 1.0, bottom = part.bottom + 1.0;
    const auto first_past = [](double edge) { return std::ceil(edge - pixel_center); };
    if (across_.x == 1 && across_.y == 0) {
        // Unturned, as nearly everything is: each axis on its own, to the same sums.
        const auto along_axis = [&](double low, double high, double origin, double scale,
                                    double place) {
            const double a = place + (low - origin) * scale;
            const double b = place + (high - origin) * scale;
            return std::pair{first_past(std::min(a, b)), first_past(std::max(a, b)) - 1};
        };
        const auto [x_low, x_high] = along_axis(left, right, origin_.x, scale_.x, place_.x);
        const auto [y_low, y_high] = along_axis(top, bottom, origin_.y, scale_.y, place_.y);
        return world_box(x_low, y_low, x_high, y_high);
    }
    const Extent extent(in_scene({left, top}), in_scene({right, top}), in_scene({left, bottom}),
                        in_scene({right, bottom}));
    return world_box(first_past(extent.low.x), first_past(extent.low.y),
                     first_past(extent.high.x) - 1, first_past(extent.high.y) - 1);
}

/// Tells the pixels within a mask's bounds apart. It reads an exact mask's picture, which most
/// searches never need.
class Mask::Sampler {
public:
    explicit Sampler(const Mask& mask) : mask_(mask), solid_(mask.solid()) {
        if (mask.sprite_.shape != MaskShape::exact) return;
        picture_ = &mask.sprites_.picture(mask.id_);
        first_row_ = mask.sprite_.frame_at(mask.frame_) * mask.sprite_.height;
    }

    bool operator()(int x, int y) const {
        if (solid_) return true;
        const Box& box = mask_.sprite_.box;
        const Vec2 at = mask_.pose_.in_frame(x, y);
        const bool in_box =
            at.x >= box.left && at.x < box.right + 1 && at.y >= box.top && at.y < box.bottom + 1;
        return in_box && (!picture_ || opaque(static_cast<int>(at.x), static_cast<int>(at.y)));
    }

private:
    bool opaque(int x, int y) const {
        const Sprite& sprite = mask_.sprite_;
        return x >= 0 && x < sprite.width && y >= 0 && y < sprite.height &&
               picture_->at(x, first_row_ + y).alpha != 0;
    }

    const Mask& mask_;
    bool solid_;
    const Image* picture_ = nullptr;
    int first_row_ = 0;
};

Mask::Mask(const Sprites& sprites, const Instance& instance, Vec2 place)
    : sprites_(sprites),
      id_(instance.mask.get() ? instance.mask.get() : instance.sprite.get()),
      sprite_(sprites[id_]),
      frame_(instance.frame),
      pose_(instance, sprite_, place),
      bounds_(sprite_.shape == MaskShape::none ? Box{} : pose_.span(sprite_.box)) {}

// A long slanted mask has far more neighbours within its bounds than it touches. Seen from the
// frame's side, most of them lie clear of its box.
bool Mask::may_reach(const Box& area) const {
    if (pose_.square()) return true;
    const Extent extent(pose_.in_frame(area.left, area.top), pose_.in_frame(area.right, area.top),
                        pose_.in_frame(area.left, area.bottom),
                        pose_.in_frame(area.right, area.bottom));
    const Box& box = sprite_.box;
    return extent.high.x >= box.left && extent.low.x < box.right + 1 && extent.high.y >= box.top &&
           extent.low.y < box.bottom + 1;
}

bool Mask::meets(const Mask& other) const {
    if (other.solid()) return meets_box(other.bounds_);
    if (!bounds_.overlaps(other.bounds_)) return false;
    const Box shared = intersection(bounds_, other.bounds_);
    if (!may_reach(shared) || !other.may_reach(shared)) return false;
    const Sampler mine(*this), theirs(other);
    return any_pixel(shared, [&](int x, int y) { return mine(x, y) && theirs(x, y); });
}

bool Mask::meets_box(const Box& box) const {
    if (!bounds_.overlaps(box)) return false;
    const Box shared = intersection(bounds_, box);
    return solid() || (may_reach(shared) && any_pixel(shared, Sampler(*this)));
}

bool Mask::meets_circle(Vec2 center, double radius) const {
    center = rounded(center);
    const Vec2 reach{radius, radius};
    const Box shared = intersection(bounds_, pixels_between(center - reach, center + reach));
    if (bounds_.empty() || shared.empty()) return false;
    const auto inside = [&](double x, double y) {
        return distance(center, {x, y}) <= radius + tolerance;
    };
    if (solid()) {
        return inside(std::clamp<double>(center.x, shared.left, shared.right),
                      std::clamp<double>(center.y, shared.top, shared.bottom));
    }
    const Sampler covers(*this);
    return any_pixel(shared, [&](int x, int y) { return covers(x, y) && inside(x, y); });
}

bool Mask::meets_line(Vec2 from, Vec2 to) const {
    if (bounds_.empty()) return false;
    from = rounded(from), to = rounded(to);
    const Sampler covers(*this);
    if (std::abs(to.y - from.y) <= std::abs(to.x - from.x)) {
        return any_along_shallow(from, to, bounds_, covers);
    }
    const Box transposed{bounds_.top, bounds_.left, bounds_.bottom, bounds_.right};
    return any_along_shallow({from.y, from.x}, {to.y, to.x}, transposed,
                             [&](int y, int x) { return covers(x, y); });
}

}  // namespace platform
