#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/events.h"
#include "platform/objects/instance.h"

namespace platform {

/// What is known of an object type without an instance.
struct ObjectType {
    using Maker = std::unique_ptr<Instance> (*)();

    std::string name;
    Kind kind;
    Kind parent;  ///< "None" for a type that derives straight from Instance.
    SpriteId sprite;
    /// Families that raise the collision event of this type and of its descendants.
    std::vector<Kind> collides_with;
    /// Its `draw` is skipped while its sprite is out of sight. That is so for a type that keeps the
    /// default `draw`; turn it on for a numerous one whose own only paints within the sprite.
    bool culled = false;

    Maker make = nullptr;  ///< Null for an abstract type.
    EventSet events;
    std::size_t index = 0;             ///< In the order of adding.
    const ObjectType* base = nullptr;  ///< The parent's entry, once the types are linked.
};

/// Every type that can be created or searched for. They may be added in any order.
class ObjectTypes {
public:
    ObjectTypes();
    ObjectTypes(ObjectTypes&&) noexcept;
    ObjectTypes& operator=(ObjectTypes&&) noexcept;
    ~ObjectTypes();

    /// `types.add<obj_frog, obj_enemy>("obj_frog", spr_frog_idle)`. A type and a name can each be
    /// added once; a second time throws std::logic_error.
    template <class T, class Parent>
    ObjectType& add(std::string_view name, SpriteId sprite = {}) {
        static_assert(std::is_base_of_v<Parent, T> && std::is_base_of_v<Instance, Parent> &&
                      !std::is_same_v<Parent, T>);
        // Instances share their memory by size alone.
        static_assert(alignof(T) <= alignof(std::max_align_t));
        ObjectType::Maker make = nullptr;
        if constexpr (!std::is_abstract_v<T>) {
            // std::make_unique would compile a unique_ptr of its own for each of hundreds of types.
            make = [] { return std::unique_ptr<Instance>(new T()); };
        }
        return add(name, kind<T>, kind<Parent>, sprite, EventSet::handled_by<T>(), make);
    }

    /// Null when there is no such type.
    const ObjectType* named(std::string_view name) const;
    /// Throws std::logic_error for a type that was never added.
    const ObjectType& operator[](Kind kind) const;
    /// Whether a type is a family's head or descends from it.
    bool belongs_to(Kind kind, Kind family) const;
    /// In the order of adding.
    std::vector<const ObjectType*> all() const;

    /// Ties each type to its parent; the stage does it once all are added. Throws std::logic_error
    /// for a parent that never was.
    void link();

private:
    ObjectType& add(std::string_view name, Kind kind, Kind parent, SpriteId sprite, EventSet events,
                    ObjectType::Maker make);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
