#include "platform/objects/instance.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/objects/mask.h"

namespace platform {

void Motion::set_velocity(Vec2 velocity) {
    speed = distance({}, velocity);
    if (speed != 0) direction = platform::direction({}, velocity);
}

void mark_changed(Instance& instance) {
    if (!instance.stale_ && instance.engine_) instance.engine_->note_change(instance);
}

Instance::Instance() {
    timers_.fill(stopped);
}

Instance::~Instance() = default;

void Instance::draw() {
    if (sprite.get()) engine_->graphics.sprite(sprite, frame, position(), look());
}

bool Instance::is(Kind family) const {
    for (const ObjectType* ancestor = type_; ancestor; ancestor = ancestor->base) {
        if (ancestor->kind == family) return true;
    }
    return family == kind<Instance>;
}

void Instance::remove() {
    engine_->remove(*this);
}

void Instance::deactivate() {
    engine_->set_active(*this, false);
}

void Instance::activate() {
    engine_->set_active(*this, true);
}

void Instance::set_timer(int slot, int frames) {
    timers_.at(static_cast<std::size_t>(slot)) = std::max(frames, stopped);
    if (frames >= 0) engine_->note_timer(*this);
}

int Instance::timer_left(int slot) const {
    return timers_.at(static_cast<std::size_t>(slot));
}

std::shared_ptr<Instance* const> Instance::anchor() {
    if (!anchor_) anchor_ = std::make_shared<Instance*>(removed() ? nullptr : this);
    return anchor_;
}

const Sprite& Instance::sprite_info() const {
    return engine_->sprites[sprite];
}

Box Instance::bounds() const {
    return Mask(engine_->sprites, *this).bounds();
}

bool Instance::overlaps(const Instance& other, double dx, double dy) const {
    if (&other == this || !other.active()) return false;
    const Sprites& sprites = engine_->sprites;
    return Mask(sprites, *this, {x + dx, y + dy}).meets(Mask(sprites, other));
}

double Instance::gap_to(const Instance& other) const {
    return gap_between(extent(), other.extent());
}

Box Instance::extent() const {
    const Box own = bounds();
    return own.empty() ? pixels_between(position(), position()) : own;
}

Instance* Instance::touching_at(Kind family, Vec2 place) const {
    return engine_->touched_by(*this, family, place);
}

std::vector<Instance*> Instance::all_touching(Kind family) const {
    return engine_->all_touched_by(*this, family);
}

}  // namespace platform
