/*
 * Works out at compile time which events an object type overrides and keeps the answer as one bit
 * per event. `handled_by` asks the compiler, event by event, whether the type's handler is still
 * the one that Instance declares, and sets the bit where it is not. `has` then answers with a
 * single mask test, with no virtual call.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/objects/instance.h"

namespace platform {

/// The events whose pass visits only the types that handle them.
enum class Event {
    room_start,
    file_completed,
    gamepad_changed,
    begin_step,
    key_held,
    key_pressed,
    key_released,
    mouse_held,
    mouse_pressed,
    mouse_released,
    step,
    collision,
    end_step,
    draw_begin,
    draw,
    draw_end,
    interface_begin,
    interface,
    interface_end,
    animation_end,
    room_end,
    // Has to stay last, since `event_count` is derived from it: its value is 21, which gives 22.
    game_end,
};

inline constexpr std::size_t event_count = static_cast<std::size_t>(Event::game_end) + 1;

class EventSet {
public:
    /// The events that T, or one of its ancestors, overrides. `&T::step` is a member of Instance
    /// only when none of them does. A name that is hidden, private or overloaded counts as
    /// overridden, which at worst costs an empty call.
    template <class T>
    static consteval EventSet handled_by() {
        EventSet set;
        // Each enumerator needs its own line here. Without one its bit stays clear, and `has`
        // denies the event even for types that override it.
        set.add_unless(Event::room_start, requires { inherited(&T::room_start); });
        set.add_unless(Event::file_completed, requires { inherited(&T::file_completed); });
        set.add_unless(Event::gamepad_changed, requires { inherited(&T::gamepad_changed); });
        set.add_unless(Event::begin_step, requires { inherited(&T::begin_step); });
        set.add_unless(Event::key_held, requires { inherited(&T::key_held); });
        set.add_unless(Event::key_pressed, requires { inherited(&T::key_pressed); });
        set.add_unless(Event::key_released, requires { inherited(&T::key_released); });
        set.add_unless(Event::mouse_held, requires { inherited(&T::mouse_held); });
        set.add_unless(Event::mouse_pressed, requires { inherited(&T::mouse_pressed); });
        set.add_unless(Event::mouse_released, requires { inherited(&T::mouse_released); });
        set.add_unless(Event::step, requires { inherited(&T::step); });
        set.add_unless(Event::collision, requires { inherited(&T::collision); });
        set.add_unless(Event::end_step, requires { inherited(&T::end_step); });
        set.add_unless(Event::draw_begin, requires { inherited(&T::draw_begin); });
        set.add_unless(Event::draw, requires { inherited(&T::draw); });
        set.add_unless(Event::draw_end, requires { inherited(&T::draw_end); });
        set.add_unless(Event::interface_begin, requires { inherited(&T::interface_begin); });
        set.add_unless(Event::interface, requires { inherited(&T::interface); });
        set.add_unless(Event::interface_end, requires { inherited(&T::interface_end); });
        set.add_unless(Event::animation_end, requires { inherited(&T::animation_end); });
        set.add_unless(Event::room_end, requires { inherited(&T::room_end); });
        set.add_unless(Event::game_end, requires { inherited(&T::game_end); });
        return set;
    }

    // For a type that overrides only `step` and `draw`, `bits_` is 1024 + 16384 = 17408; asking
    // for `collision` tests 2048 and gives false.
    constexpr bool has(Event event) const { return (bits_ & bit(event)) != 0; }

private:
    // Needs no body, as it is named only inside `requires`, which evaluates nothing. An override
    // in T has the type `void (T::*)(...)`, which does not convert to a member pointer of
    // Instance, so the deduction fails and the expression is false.
    template <class... Arguments>
    static void inherited(void (Instance::*handler)(Arguments...));

    static constexpr std::uint32_t bit(Event event) { return 1U << static_cast<int>(event); }
    constexpr void add_unless(Event event, bool is_inherited) {
        if (!is_inherited) bits_ |= bit(event);
    }

    // Room for 32 events; an enumerator of 32 or more would shift past the width in `bit`.
    std::uint32_t bits_ = 0;
};

}  // namespace platform
