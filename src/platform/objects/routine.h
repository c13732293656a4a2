#pragma once

#include <cassert>

#include "platform/objects/instance.h"

namespace platform {

/// A plain function that runs on an instance, held in a field: `state = frog_state_idle`, then
/// `state(*this)`. It compares by identity, and the default one does nothing.
class Routine {
public:
    constexpr Routine() = default;
    template <class T>
    Routine(void (*function)(T&)) : function_(reinterpret_cast<Erased>(function)), run_(run<T>) {}

    void operator()(Instance& instance) const {
        if (function_) run_(function_, instance);
    }
    explicit operator bool() const { return function_ != nullptr; }
    bool operator==(const Routine& other) const { return function_ == other.function_; }

private:
    using Erased = void (*)();

    template <class T>
    static void run(Erased function, Instance& instance) {
        assert(dynamic_cast<T*>(&instance) && "this routine is for another type");
        reinterpret_cast<void (*)(T&)>(function)(static_cast<T&>(instance));
    }

    Erased function_ = nullptr;
    void (*run_)(Erased, Instance&) = nullptr;
};

}  // namespace platform
