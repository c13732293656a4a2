#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "platform/geometry.h"
#include "platform/input/keys.h"

namespace platform {

/// Buttons as one frame sees them. The host reports changes at any time with `set`; they show from
/// the next frame on. A tap shorter than a frame is pressed and held for one frame, then released.
template <class Button>
class Buttons {
public:
    bool held(Button button) const { return test(held_, button); }
    bool pressed(Button button) const { return test(pressed_, button); }
    bool released(Button button) const { return test(released_, button); }
    bool any_held() const { return held_.any(); }
    bool any_pressed() const { return pressed_.any(); }

    void set(Button button, bool down) {
        if (index(button) >= capacity) return;
        if (down && !down_[index(button)]) struck_.set(index(button));
        down_[index(button)] = down;
    }
    /// As last reported, which a frame may not have seen yet.
    bool is_down(Button button) const { return test(down_, button); }
    void release_all() { down_.reset(); }

    void begin_frame() {
        const Bits now = down_ | struck_;
        pressed_ = struck_;
        released_ = held_ & ~now;
        held_ = now;
        struck_.reset();
    }

private:
    static constexpr std::size_t capacity = keys::count;
    using Bits = std::bitset<capacity>;

    static std::size_t index(Button button) { return static_cast<std::size_t>(button); }
    static bool test(const Bits& bits, Button button) {
        return index(button) < capacity && bits[index(button)];
    }

    Bits down_, struck_, held_, pressed_, released_;
};

/// The one gamepad that the game reads. With none connected, everything is at rest.
struct Gamepad {
    bool connected = false;
    Buttons<PadButton> buttons;
    std::array<double, 4> raw_axes{};
    double dead_zone = 0;
    double rumble = 0;  ///< Strength of both motors, 0 to 1, until it is changed.

    /// From -1 to 1; 0 inside the dead zone.
    double axis(PadAxis which) const {
        const double value = raw_axes[static_cast<std::size_t>(which)];
        return std::abs(value) < dead_zone ? 0 : value;
    }
};

struct Input {
    Buttons<Key> keyboard;
    Key last_key = 0;  ///< The key that went down most recently.
    Buttons<MouseButton> mouse;
    Vec2 pointer;  ///< On the interface layer.
    Gamepad pad;

    /// For hosts: a key went down or up. A left or right modifier also counts as its plain code.
    void set_key(Key key, bool down);
    /// For hosts: the window will not hear of these keys and buttons going up.
    void release_all();
    void begin_frame();
};

}  // namespace platform
