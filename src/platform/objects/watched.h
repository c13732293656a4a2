#pragma once

namespace platform {

class Instance;

/// Tells the instance's stage that it has to be looked at again before the next search or drawing.
void mark_changed(Instance& instance);

/// A field that reads and writes like a plain value, and marks its instance when it changes. That
/// is what lets game code assign `x` freely while searches use a grid.
/// To keep a copy, name the type (`double old_x = x;`); for std::min and fmt, use `get()`.
template <class T>
class Watched {
public:
    explicit Watched(Instance& owner, T value = {}) : value_(value), owner_(owner) {}
    Watched(const Watched&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }

    Watched& operator=(T value) {
        if (value == value_) return *this;
        value_ = value;
        mark_changed(owner_);
        return *this;
    }
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator+=(T amount) { return *this = value_ + amount; }
    Watched& operator-=(T amount) { return *this = value_ - amount; }
    Watched& operator*=(T factor) { return *this = value_ * factor; }

private:
    T value_;
    Instance& owner_;
};

}  // namespace platform
