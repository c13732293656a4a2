/*
 * Keeps an entry for each object type and finds it by name or by kind. An entry first holds its
 * parent only as a kind, so `add` need not find the parent there yet; `link` later turns that into
 * a pointer to the parent's entry. `belongs_to` climbs by kind and so works without linking, but
 * it throws if it has to climb past a type that was not added.
 */
#include "platform/objects/object_types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

namespace platform {
namespace {

/// The type's name in C++, for one that has no entry to give its own.
std::string source_name(Kind kind) {
    if (!kind) return "none";
    // The demangler allocates with malloc, hence `std::free`. It gives null on failure, and then
    // the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(kind.info->name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : kind.info->name();
}

}  // namespace

struct ObjectTypes::State {
    std::deque<ObjectType> types;  // A deque, so that an entry stays where it is.
    // The keys are views of the entries' own `name` strings, so a name must not change once it is
    // added.
    std::unordered_map<std::string_view, const ObjectType*> by_name;
    std::unordered_map<const std::type_info*, const ObjectType*> by_kind;
};

ObjectTypes::ObjectTypes() : state_(std::make_unique<State>()) {}
ObjectTypes::ObjectTypes(ObjectTypes&&) noexcept = default;
ObjectTypes& ObjectTypes::operator=(ObjectTypes&&) noexcept = default;
ObjectTypes::~ObjectTypes() = default;

ObjectType& ObjectTypes::add(std::string_view name, Kind kind, Kind parent, SpriteId sprite,
                             EventSet events, ObjectType::Maker make) {
    if (named(name) || state_->by_kind.contains(kind.info)) {
        throw std::logic_error(
            fmt::format("The object type \"{}\" ({}) is added twice", name, source_name(kind)));
    }
    // The size is read before the entry goes in, so the first index is 0. A parent of Instance is
    // stored as none, which ends the climb in `belongs_to` and leaves `link` nothing to look up.
    ObjectType& type = state_->types.emplace_back(ObjectType{
        .name = std::string(name),
        .kind = kind,
        .parent = parent == platform::kind<Instance> ? Kind{} : parent,
        .sprite = sprite,
        .collides_with = {},
        .culled = !events.has(Event::draw),
        .make = make,
        .events = events,
        .index = state_->types.size(),
    });
    state_->by_name[type.name] = &type;
    state_->by_kind[kind.info] = &type;
    return type;
}

const ObjectType* ObjectTypes::named(std::string_view name) const {
    const auto found = state_->by_name.find(name);
    return found == state_->by_name.end() ? nullptr : found->second;
}

const ObjectType& ObjectTypes::operator[](Kind kind) const {
    const auto found = state_->by_kind.find(kind.info);
    if (found == state_->by_kind.end()) {
        throw std::logic_error(
            fmt::format("The object type {} was never added", source_name(kind)));
    }
    return *found->second;
}

bool ObjectTypes::belongs_to(Kind kind, Kind family) const {
    // Instance is on no chain of parents, so it is matched apart, for any kind but none.
    for (; kind; kind = (*this)[kind].parent) {
        if (kind == family || family == platform::kind<Instance>) return true;
    }
    return false;
}

std::vector<const ObjectType*> ObjectTypes::all() const {
    std::vector<const ObjectType*> types;
    for (const ObjectType& type : state_->types) types.push_back(&type);
    return types;
}

void ObjectTypes::link() {
    for (ObjectType& type : state_->types) {
        if (!type.parent) continue;
        // Checked here so that the message can name the child as well.
        if (!state_->by_kind.contains(type.parent.info)) {
            throw std::logic_error(fmt::format("The parent of \"{}\", {}, was never added",
                                               type.name, source_name(type.parent)));
        }
        type.base = &(*this)[type.parent];
    }
}

}  // namespace platform
