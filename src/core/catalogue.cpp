/*
 * Enters the core's object types in the catalogue and compares the registered types with
 * objects.txt in both directions. An unknown name already throws from table_row while it is being
 * entered. check_against_table has to wait until all types are in, since a row whose type is still
 * to come would throw.
 */
#include "core/catalogue.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/actor.h"
#include "core/life_bar.h"

const ObjectRow& table_row(std::string_view name) {
    const ObjectRow* row = object_row(name);
    if (row == nullptr) throw std::logic_error(fmt::format("{} has no row in objects.txt", name));
    return *row;
}

void Catalogue::check_against_table() const {
    for (const platform::ObjectType* type : types.all()) {
        // A type with a null parent compares as an empty name, so its row must have an empty
        // parent too.
        const std::string_view parent =
            type->parent ? std::string_view{types[type->parent].name} : std::string_view{};
        if (table_row(type->name).parent != parent) {
            throw std::logic_error(
                fmt::format("{} derives from {} in the code, from {} in objects.txt", type->name,
                            parent, table_row(type->name).parent));
        }
    }
    for (const ObjectRow& row : object_rows()) {
        if (types.named(row.name) == nullptr) {
            throw std::logic_error(
                fmt::format("{} has a row in objects.txt but no type", row.name));
        }
    }
}

// Each subject's function is defined beside its types, as add_camera is in camera.cpp. A new
// subject needs a declaration here and a call in add_core.
void add_boot(Catalogue& catalogue);
void add_camera(Catalogue& catalogue);
void add_data_manager(Catalogue& catalogue);
void add_effects(Catalogue& catalogue);
void add_fades(Catalogue& catalogue);
void add_game_manager(Catalogue& catalogue);
void add_music(Catalogue& catalogue);
void add_picture(Catalogue& catalogue);
void add_quest_driver(Catalogue& catalogue);
void add_screen_effects(Catalogue& catalogue);
void add_sound_level_tool(Catalogue& catalogue);

void add_core(Catalogue& catalogue) {
    catalogue.object<GameObject, Instance>("GameObject");
    catalogue.object<ACTOR, GameObject>("ACTOR");
    catalogue.object<par_hitpoints, ACTOR>("par_hitpoints");
    add_boot(catalogue);
    add_camera(catalogue);
    add_data_manager(catalogue);
    add_effects(catalogue);
    add_fades(catalogue);
    add_game_manager(catalogue);
    add_music(catalogue);
    add_picture(catalogue);
    add_quest_driver(catalogue);
    add_screen_effects(catalogue);
    add_sound_level_tool(catalogue);
}
