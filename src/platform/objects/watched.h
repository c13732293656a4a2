#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/asset_id.h"

namespace platform {

class Instance;

/// Tells the instance's stage that it has to be looked at again before the next search or drawing.
/// Defined with Instance, inline: most writes come to an instance that is marked already, as `y`
/// just after `x`, or to one that is still being made, and cost no call.
inline void mark_changed(Instance& instance);
/// The same when its sprite or its mask has changed, which the stage then looks up again. Most
/// changes are moves, and need no look-up.
inline void mark_sprite_changed(Instance& instance);

/// A field that reads and writes like a plain value, and marks its instance when it changes. That
/// is what lets game code assign `x` freely while searches use a grid.
/// It holds nothing but its value: it finds its instance from its own place among the instance's
/// watched fields, which `slot` names. A burst of effects makes hundreds of instances in a frame,
/// and a reference to the owner in each field would make every one of them a good deal larger.
/// To keep a copy, name the type (`double old_x = x;`); for std::min and fmt, use `get()`.
template <class T, std::size_t slot>
class Watched {
public:
    /// Without a default, `field = {}` can only mean the value.
    explicit Watched(T value) : value_(value) {}
    Watched(const Watched&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }

    Watched& operator=(T value) {
        if (value == value_) return *this;
        value_ = value;
        if constexpr (std::is_same_v<T, SpriteId>) {
            mark_sprite_changed(owner());
        } else {
            mark_changed(owner());
        }
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator+=(T amount) { return *this = value_ + amount; }
    Watched& operator-=(T amount) { return *this = value_ - amount; }
    Watched& operator*=(T factor) { return *this = value_ * factor; }

private:
    /// Defined with Instance, which has to be complete for it.
    Instance& owner();

    T value_;
};

}  // namespace platform
