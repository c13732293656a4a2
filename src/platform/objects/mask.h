#pragma once

#include "platform/objects/instance.h"

namespace platform {

/// The pixels from one corner to the other, both rounded and included. Collision reaches a few
/// hundred million pixels from the origin: what lies beyond is cut off, and what is not a number
/// gives an empty box.
Box pixels_between(Vec2 corner, Vec2 opposite);

/// How a sprite's frame lies in the scene: scaled and turned about its origin, which stands on a
/// whole pixel. A pixel of the scene belongs to whatever lies under its centre.
class Pose {
public:
    Pose(const Instance& instance, const Sprite& sprite, Vec2 place);

    /// The scene's pixels that a part of the frame spans.
    Box span(const Box& part) const;
    /// Where in the frame the centre of one of the scene's pixels lies.
    Vec2 in_frame(int x, int y) const;
    /// Turned by a whole number of right angles, so that a box stays a box.
    bool square() const { return across_.x == 0 || across_.y == 0; }

private:
    Vec2 in_scene(Vec2 in_frame) const;
    /// `span` where `whole_` and the part are small.
    Box whole_span(const Box& part) const;

    Vec2 place_;
    Vec2 origin_;
    Vec2 scale_;
    Vec2 across_;  ///< The way that the frame's x axis points, as a unit vector.
    bool whole_;   ///< Unturned, mirrored at most, with a whole origin, not far off.
};

/// The pixels that an instance would cover if it stood at a place. Made for one search.
class Mask {
public:
    Mask(const Sprites& sprites, const Instance& instance, Vec2 place);
    Mask(const Sprites& sprites, const Instance& instance)
        : Mask(sprites, instance, instance.position()) {}

    const Box& bounds() const { return bounds_; }

    bool meets(const Mask& other) const;
    bool meets_box(const Box& box) const;
    bool meets_circle(Vec2 center, double radius) const;
    bool meets_line(Vec2 from, Vec2 to) const;

    /// It covers every pixel of its bounds.
    bool solid() const { return sprite_.shape == MaskShape::box && pose_.square(); }

private:
    class Sampler;

    /// False only when it surely covers nothing of the area.
    bool may_reach(const Box& area) const;

    const Sprites& sprites_;
    SpriteId id_;
    const Sprite& sprite_;
    double frame_;
    Pose pose_;
    Box bounds_;
};

}  // namespace platform
