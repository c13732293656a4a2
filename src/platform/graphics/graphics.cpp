#include "platform/graphics/graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics/blit.h"
#include "platform/pixel_grid.h"

namespace platform {
namespace {

/// No pixel of the sprite is farther than this from its origin, however it is turned.
double reach_of(const Sprite& sprite, const Look& look) {
    const auto extent = [](double origin, int length) { return std::max(origin, length - origin); };
    return extent(sprite.origin.x, sprite.width) * std::abs(look.x_scale) +
           extent(sprite.origin.y, sprite.height) * std::abs(look.y_scale);
}

/// Pixel for pixel, upright and untinted, mirrored at most: the look of nearly every sprite.
bool plain(const Look& look) {
    return look.rotation == 0 && look.alpha >= 1 && look.tint == colors::white &&
           std::abs(look.x_scale) == 1 && std::abs(look.y_scale) == 1;
}

/// A whole number, and nearer nought than a limit that keeps sums of such within an int.
bool whole(double value, double limit) {
    return std::abs(value) < limit && value == static_cast<double>(static_cast<int>(value));
}

Rect frame_area(const Sprite& sprite, double frame) {
    return {0, sprite.frame_at(frame) * sprite.height, sprite.width, sprite.height};
}

/// A part of an area. What sticks out is left off, and the rest keeps its place.
Stamp part_of(const Image& image, Rect area, Rect part) {
    const Rect inside = intersection(part, {0, 0, area.width, area.height});
    return {image,
            {area.x + inside.x, area.y + inside.y, inside.width, inside.height},
            {static_cast<double>(part.x) - inside.x, static_cast<double>(part.y) - inside.y}};
}

}  // namespace

Graphics::Target::Target(Graphics& graphics, Image& image, Vec2 corner)
    // What was written down is drawn on the target it was meant for.
    : graphics_(graphics.stop_recording()),
      outer_image_(std::exchange(graphics.target_, &image)),
      outer_corner_(std::exchange(graphics.corner_, rounded(corner))) {}

Graphics::Target::~Target() {
    graphics_.stop_recording();
    graphics_.target_ = outer_image_;
    graphics_.corner_ = outer_corner_;
}

Graphics::Recording::Recording(Graphics& graphics, std::vector<DrawCall>& calls,
                               std::span<const Rect> uncleared)
    : graphics_(graphics), calls_(calls) {
    graphics_.stop_recording();
    calls_.clear();
    graphics_.recording_ = &calls_;
    graphics_.uncleared_ = uncleared;
}

Graphics::Recording::~Recording() {
    if (!whole()) return;
    graphics_.recording_ = nullptr;
    graphics_.uncleared_ = {};
}

Graphics& Graphics::stop_recording() {
    if (!recording_) return *this;
    const std::vector<DrawCall>& calls = *std::exchange(recording_, nullptr);
    if (target_) {
        for (const Rect area : uncleared_) target_->fill(colors::black, area);
    }
    uncleared_ = {};
    replay(calls);
    return *this;
}

void Graphics::replay(const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
        switch (call.kind) {
            case DrawCall::Kind::sprite: sprite(call.sprite, call.frame, call.at, call.look); break;
            case DrawCall::Kind::sprite_part:
                sprite_part(call.sprite, call.frame, call.part, call.at, call.look);
                break;
            case DrawCall::Kind::text: text(call.text, call.at, call.style); break;
            case DrawCall::Kind::rectangle: rectangle(call.at, call.to, call.paint); break;
            case DrawCall::Kind::line: line(call.at, call.to, call.width, call.paint); break;
        }
    }
}

Image Graphics::drawn(Rect area) {
    stop_recording();
    if (!target_) return Image({area.width, area.height});
    return target_->cut({area.x - static_cast<int>(corner_.x), area.y - static_cast<int>(corner_.y),
                         area.width, area.height});
}

Vec2 Graphics::on_target(Vec2 position) const {
    return rounded(position) - corner_;
}

// Asked of every sprite drawn, and inline so that it costs no call.
inline bool Graphics::may_show(Vec2 position, double reach) const {
    if (!target_) return false;
    const Vec2 at = position - corner_;
    const double margin = reach + 1;  // The position is not rounded yet.
    return at.x > -margin && at.x < target_->width() + margin && at.y > -margin &&
           at.y < target_->height() + margin;
}

void Graphics::clear(Color color) {
    stop_recording();
    if (target_) target_->fill(color);
}

void Graphics::sprite(SpriteId id, double frame, Vec2 at, const Look& look) {
    const Sprites::Found found = sprites_.find(id);
    const Sprite& sprite = found.sprite;
    if (recording_) {
        recording_->push_back(
            {.sprite = id, .frame = sprite.frame_at(frame), .at = at, .look = look});
        return;
    }
    // Most of an area's tiles end here.
    if (!may_show(at, reach_of(sprite, look))) return;
    const auto [picture, shapes] = sprites_.drawable(found);
    const Vec2 spot = on_target(at);
    // Nearly every sprite is drawn so, and is then placed in whole numbers alone. Far off or
    // between pixels, it takes the general way.
    constexpr double far = 1 << 30;
    constexpr double far_origin = 1 << 20;
    // A pixel on the target is a whole number, or not a number at all.
    if (plain(look) && std::abs(spot.x) < far && std::abs(spot.y) < far &&
        whole(sprite.origin.x, far_origin) && whole(sprite.origin.y, far_origin) &&
        !shapes.empty() && &picture != target_) {
        if (picture.blank()) return;
        blit_whole(*target_,
                   {.image = picture,
                    .shapes = shapes,
                    .top = sprite.frame_at(frame) * sprite.height,
                    .height = sprite.height,
                    .origin_x = static_cast<int>(sprite.origin.x),
                    .origin_y = static_cast<int>(sprite.origin.y)},
                   static_cast<int>(spot.x), static_cast<int>(spot.y), look.x_scale < 0,
                   look.y_scale < 0);
        return;
    }
    blit(*target_, {picture, frame_area(sprite, frame), sprite.origin, shapes}, spot, look);
}

void Graphics::sprite_part(SpriteId id, double frame, Rect part, Vec2 at, const Look& look) {
    if (recording_) {
        recording_->push_back({.kind = DrawCall::Kind::sprite_part,
                               .sprite = id,
                               .frame = sprites_[id].frame_at(frame),
                               .part = part,
                               .at = at,
                               .look = look});
        return;
    }
    if (!target_) return;
    const auto [picture, shapes] = sprites_.drawable(id);
    Stamp stamp = part_of(picture, frame_area(sprites_[id], frame), part);
    stamp.shapes = shapes;
    blit(*target_, stamp, on_target(at), look);
}

void Graphics::sprite_tiled(SpriteId id, double frame, Vec2 at, const Look& look) {
    stop_recording();
    if (!target_) return;
    const Sprite& sprite = sprites_[id];
    const Vec2 step{sprite.width * std::abs(look.x_scale), sprite.height * std::abs(look.y_scale)};
    if (!(step.x >= 1 && step.y >= 1)) return;  // Copies smaller than a pixel would never end.

    // The first copy starts before the target, and the last ends past it, mirrored or not.
    const Vec2 anchor =
        on_target(at) - Vec2{sprite.origin.x * look.x_scale, sprite.origin.y * look.y_scale};
    const Vec2 first{std::fmod(anchor.x, step.x) - step.x, std::fmod(anchor.y, step.y) - step.y};

    const auto [picture, shapes] = sprites_.drawable(id);
    const Stamp stamp{picture, frame_area(sprite, frame), {}, shapes};
    Look upright = look;
    upright.rotation = 0;
    for (double y = first.y; y < target_->height() + step.y; y += step.y) {
        for (double x = first.x; x < target_->width() + step.x; x += step.x) {
            blit(*target_, stamp, {x, y}, upright);
        }
    }
}

void Graphics::image(const Image& source, Vec2 at, const Look& look) {
    stop_recording();
    image_part(source, source.bounds(), at, look);
}

void Graphics::overlay(const Overlay& overlay, Vec2 at) {
    stop_recording();
    if (target_) overlay.draw(*target_, on_target(at));
}

void Graphics::image_part(const Image& source, Rect part, Vec2 at, const Look& look) {
    stop_recording();
    if (target_) blit(*target_, part_of(source, source.bounds(), part), on_target(at), look);
}

}  // namespace platform
