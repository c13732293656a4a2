#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/base.h"

class Script;

/// Adjusts one placed instance. Map files name it.
struct RoomMethod {
    Routine routine;
    Kind fits;  ///< The family it can run on.
};

/// The routines that map files may name. No other name in a map reaches any code.
struct NamedRoutines {
    std::map<std::string, RoomMethod, std::less<>> methods;
    std::map<std::string, const Script*, std::less<>> quests;
};

/// Gathers everything that has a name. Each subject has an `add_` function that enters its types,
/// room methods and quests, and each folder's catalogue.cpp calls those.
struct Catalogue {
    platform::ObjectTypes types;
    NamedRoutines routines;

    template <class T, class Parent>
    platform::ObjectType& object(std::string_view name, SpriteId sprite = {}) {
        return types.add<T, Parent>(name, sprite);
    }

    template <class T>
    void method(const std::string& name, void (*routine)(T&)) {
        routines.methods.emplace(name, RoomMethod{routine, kind<T>});
    }

    void quest(const std::string& name, const Script& script) {
        routines.quests.emplace(name, &script);
    }
};
