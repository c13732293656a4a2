#pragma once

#include <span>
#include <string_view>

#include "platform/asset_id.h"

/// What a row of the object table says beside its numbers. A plan may place only `placed` types.
struct ObjectTrait {
    static constexpr unsigned placed = 1;
    static constexpr unsigned solid = 2;
    static constexpr unsigned stands = 4;
};

/// One type as assets/objects.txt gives it, known before anything is registered or created. The
/// game takes each type's default sprite from here, the map build its traits, the editors its
/// number and description.
struct ObjectRow {
    std::string_view name;
    int number = 0;           ///< Stable: palettes and older files keep it.
    std::string_view parent;  ///< Empty for the root of every type.
    std::string_view sprite;  ///< Empty for none.
    int text = 0;             ///< The line that describes it in the level editor; 0 for none.
    unsigned traits = 0;

    platform::SpriteId default_sprite() const {
        return sprite.empty() ? platform::SpriteId{} : platform::SpriteId{sprite};
    }
    bool has(unsigned trait) const { return (traits & trait) != 0; }
};

/// In the order of the table.
std::span<const ObjectRow> object_rows();
/// Null when the table has no such type.
const ObjectRow* object_row(std::string_view name);
const ObjectRow* object_row(int number);
