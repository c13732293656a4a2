#pragma once

#include <cstddef>
#include <memory>

namespace platform {

class Instance;

/// How one instance remembers another. It knows when its target has been removed, and tells that
/// from never having been set. An inactive target is still there.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->anchor() : nullptr) {}
    Ref(T& target) : anchor_(target.anchor()) {}

    /// Null once the target has been removed.
    T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return anchor_ && *anchor_; }

    bool was_set() const { return anchor_ != nullptr; }
    /// Set once, and removed since.
    bool gone() const { return anchor_ && !*anchor_; }

    bool operator==(const Ref&) const = default;

private:
    std::shared_ptr<Instance* const> anchor_;
};

}  // namespace platform
