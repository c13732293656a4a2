#pragma once

#include <typeinfo>

namespace platform {

/// An object type as a value, for fields and arguments: `bullet_object = kind<obj_bullet_sm>`.
/// The default one means "none".
struct Kind {
    const std::type_info* info = nullptr;

    constexpr explicit operator bool() const { return info != nullptr; }
    bool operator==(const Kind&) const = default;
};

template <class T>
inline constexpr Kind kind{&typeid(T)};

}  // namespace platform
