// What the stage does to its instances in the course of a frame.

#include <algorithm>
#include <cmath>

#include "platform/objects/stage.h"
#include "platform/objects/stage_state.h"

namespace platform {
namespace {

void slow_and_fall(Motion& motion) {
    const double slowed = std::max(0.0, std::abs(motion.speed) - motion.friction);
    if (motion.speed != 0) motion.speed = std::copysign(slowed, motion.speed);
    if (motion.gravity != 0) motion.set_velocity(motion.velocity() + Vec2{0, motion.gravity});
}

/// Whether the counter had run off either end of the frames.
bool wrap_frame(double& frame, int frames) {
    if (frame >= -tolerance && frame < frames - tolerance) return false;
    // Every one-frame tile comes this way in every frame, and needs no division.
    const double cycles = frame == frames ? 1 : std::floor((frame + tolerance) / frames);
    frame = std::max(0.0, frame - cycles * frames);
    return true;
}

}  // namespace

Members<Instance> Stage::listeners(Event event) const {
    return Members<Instance>(state_->listeners[static_cast<std::size_t>(event)].members);
}

void Stage::remember_positions() {
    state_->catch_up();
    for (Instance* instance : state_->moved) {
        instance->previous_ = instance->position();
        instance->moved_ = false;
    }
    state_->moved.clear();
}

// All timers count before any handler runs, so one that a handler sets waits its full time
// whichever instance it belongs to.
void Stage::run_timers() {
    std::vector<Instance*> due;
    std::erase_if(state_->timed, [&](Instance* instance) {
        if (!instance->active()) return false;
        auto& timers = *instance->timers_;
        for (int& left : timers) left -= left > 0 ? 1 : 0;
        if (std::ranges::count(timers, 0) > 0) due.push_back(instance);
        instance->timed_ = std::ranges::max(timers) != Instance::stopped;
        return !instance->timed_;
    });

    std::ranges::sort(due, {}, &Instance::serial);
    for (Instance* instance : due) {
        for (int slot = 0; slot < Instance::timer_count && instance->active(); ++slot) {
            if (instance->timer_left(slot) != 0) continue;
            instance->set_timer(slot, Instance::stopped);
            instance->timer(slot);
        }
    }
}

void Stage::apply_motion() {
    for (Instance* instance : state_->everyone.members) {
        Motion& motion = instance->motion;
        if ((motion.speed == 0 && motion.gravity == 0) || !instance->active()) continue;
        slow_and_fall(motion);
        instance->move_by(motion.velocity());
    }
}

void Stage::raise_collisions() {
    const std::uint64_t newcomers = state_->next_serial;
    for (Instance& instance : listeners(Event::collision)) {
        for (Instance* other : state_->collision_candidates(instance)) {
            if (!instance.active()) break;
            // The masks are compared only now, because an earlier handler may have moved either.
            if (other->serial() < newcomers && instance.overlaps(*other)) {
                instance.collision(*other);
            }
        }
    }
}

void Stage::draw_instances(const Box& in_sight) {
    state_->catch_up();
    for (const auto& entry : state_->orders[static_cast<std::size_t>(Event::draw)].sorted()) {
        Instance& instance = *entry.instance;
        if (instance.culled_ && !instance.stale_ && !instance.painted_.overlaps(in_sight)) continue;
        if (instance.active() && instance.visible) instance.draw();
    }
}

void Stage::run_by_depth(Event event, void (Instance::*handler)()) {
    state_->catch_up();  // The order learns of changed depths from it.
    for (const auto& entry : state_->orders[static_cast<std::size_t>(event)].sorted()) {
        if (entry.instance->active() && entry.instance->visible) (entry.instance->*handler)();
    }
}

void Stage::animate() {
    state_->catch_up();
    for (Instance& instance : all<Instance>()) {
        if (instance.stale_) state_->catch_up();
        if (instance.frame_speed == 0 || instance.frames_ == 0) continue;
        instance.frame += instance.frame_speed;
        if (wrap_frame(instance.frame, instance.frames_) &&
            instance.type().events.has(Event::animation_end)) {
            instance.animation_end();
        }
    }
}

}  // namespace platform
