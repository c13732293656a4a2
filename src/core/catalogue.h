#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/base.h"
#include "core/object_table.h"

class Script;

/// The row of a type that is about to be registered; throws std::logic_error when there is none.
const ObjectRow& table_row(std::string_view name);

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

    /// Enters a type under its row of assets/objects.txt, which gives its default sprite. Throws
    /// std::logic_error for a name the table lacks.
    template <class T, class Parent>
    platform::ObjectType& object(std::string_view name) {
        return types.add<T, Parent>(name, table_row(name).default_sprite());
    }

    /// Enters one type for each name: pieces of one kind that differ only in the sprites their rows
    /// give, told apart by their place in the list.
    template <template <std::size_t> class Piece, class Parent, std::size_t Count>
    void pieces(const std::array<std::string_view, Count>& names, bool culled = false) {
        [&]<std::size_t... Index>(std::index_sequence<Index...> /*places*/) {
            ((object<Piece<Index>, Parent>(names[Index]).culled = culled), ...);
        }(std::make_index_sequence<Count>{});
    }

    /// Throws std::logic_error unless every type is registered under the parent its row names, and
    /// every row of the table is registered.
    void check_against_table() const;

    template <class T>
    void method(const std::string& name, void (*routine)(T&)) {
        routines.methods.emplace(name, RoomMethod{routine, kind<T>});
    }

    void quest(const std::string& name, const Script& script) {
        routines.quests.emplace(name, &script);
    }
};
