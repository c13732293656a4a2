#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/instance.h"

namespace platform {

/// What is known of an object type without an instance.
struct ObjectType {
    std::string name;
    Kind kind;
    Kind parent;  ///< "None" for a type that derives straight from Instance.
    SpriteId sprite;
    std::vector<Kind> collides_with;  ///< Families that raise its collision event.
    std::unique_ptr<Instance> (*make)() = nullptr;
};

/// Every type that can be created or searched for. They may be added in any order.
class ObjectTypes {
public:
    /// `types.add<obj_frog, obj_enemy>("obj_frog", spr_frog_idle)`. A name can be added once.
    template <class T, class Parent>
    ObjectType& add(std::string_view name, SpriteId sprite = {}) {
        static_assert(std::is_base_of_v<Parent, T> && std::is_base_of_v<Instance, Parent>);
        return add({.name = std::string(name),
                    .kind = kind<T>,
                    .parent = std::is_same_v<Parent, Instance> ? Kind{} : kind<Parent>,
                    .sprite = sprite,
                    .make = []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); }});
    }

    /// Null when there is no such type.
    const ObjectType* named(std::string_view name) const;
    /// Throws std::logic_error for a type that was never added.
    const ObjectType& operator[](Kind kind) const;
    /// Whether a type is a family's head or descends from it.
    bool belongs_to(Kind kind, Kind family) const;
    std::vector<const ObjectType*> all() const;

private:
    ObjectType& add(ObjectType type);
};

}  // namespace platform
