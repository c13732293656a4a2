// One-shot tools that carry rooms of the two older formats, a file a room, into a map file. Each
// has a scene of its own that runs it and ends the program.

#include "editor/converters.h"

#include <nlohmann/json.hpp>

#include "core/data_files.h"
#include "core/object_table.h"
#include "core/room_id.h"
#include "editor/services.h"
#include "platform/files/ini.h"
#include "platform/files/json.h"

namespace {

using platform::OrderedJson;

constexpr int ini_rooms = 11;         ///< Columns and rows 00 to 10.
constexpr int reference_rooms = 128;  ///< The tile references were once spread this far.
constexpr int gathered_rooms = 100;
/// Numbered sections and keys end at the first missing one; this bounds a hostile file.
constexpr int most_numbered = 10000;
constexpr std::size_t largest_room_file = std::size_t{4} << 20;

constexpr std::array<const char*, 11> instance_keys{
    "obj", "layer", "image_xscale", "image_yscale", "direction", "image_angle", "id", "x", "y",
    "i",   "j"};
constexpr std::array<const char*, 11> instance_defaults{"obj_wall", "player", "1", "1", "0", "0",
                                                        "0",        "0",      "0", "0", "0"};

/// Two digits for a number below 10 or of exactly two digits, as the older tools named files.
std::string room_name(int column, int row) {
    return fmt::format("{:02}{:02}", column, row);
}

/// As the reference converter named them: a number of two digits as it is, any other with a "0"
/// before it, so that 100 gives "0100".
std::string wide_room_name(int column, int row) {
    const auto part = [](int number) {
        return number >= 10 && number < 100 ? fmt::format("{}", number)
                                            : fmt::format("0{}", number);
    };
    return part(column) + part(row);
}

std::string rm_file(const std::string& room) {
    return room + ".rm";
}

std::string encode(const OrderedJson& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/true, platform::Json::error_handler_t::replace);
}

OrderedJson read_record(const Game& game, const std::string& name) {
    const platform::FileResult file = game.files.read(name, largest_room_file);
    return file ? platform::parse_ordered_json(file.bytes) : OrderedJson();
}

/// Rewrites each instance record of a per-room file; nothing for a file that cannot be decoded.
template <class Change>
void change_instances(Game& game, const std::string& name, Change change) {
    OrderedJson room = read_record(game, name);
    if (!room.is_object()) return;
    for (int number = 0; number < most_numbered; ++number) {
        const auto member = room.find(fmt::format("inst{}", number));
        if (member == room.end() || !member->is_string()) break;
        OrderedJson instance = platform::parse_ordered_json(member->get<std::string>());
        if (!instance.is_object()) continue;
        change(instance);
        *member = encode(instance);
    }
    (void)save_file(game, name, encode(room));
}

}  // namespace

void save_wrapper_to_file(Game& game, std::string_view name, const platform::OrderedJson& record) {
    (void)save_file(game, name, encode(record));
}

namespace {

/// One instance of an older room file, with its room methods, as a map's record holds it.
OrderedJson ini_instance(const platform::Ini& ini, const std::string& section) {
    OrderedJson instance;
    for (std::size_t key = 0; key < instance_keys.size(); ++key) {
        instance[instance_keys[key]] =
            ini.text(section, instance_keys[key]).value_or(instance_defaults[key]);
    }
    for (int slot = 0; slot < most_numbered; ++slot) {
        const auto method = ini.text(section, fmt::format("method{}", slot));
        if (!method) break;
        instance[fmt::format("method{}", slot)] = *method;
    }
    return instance;
}

OrderedJson ini_room_record(const platform::Ini& ini) {
    OrderedJson record;
    record["quest"] = ini.text("room", "quest").value_or("-1");
    for (const char* edge : {"upopen", "downopen", "leftopen", "rightopen"}) {
        record[edge] = ini.text("room", edge).value_or("0");
    }
    for (int number = 0; number < most_numbered; ++number) {
        const std::string section = fmt::format("inst{}", number);
        if (!ini.has_section(section)) break;
        record[section] = encode(ini_instance(ini, section));
    }
    return record;
}

}  // namespace

void convert_ini_to_rm(Game& game) {
    for (int column = 0; column < ini_rooms; ++column) {
        for (int row = 0; row < ini_rooms; ++row) {
            const std::string room = room_name(column, row);
            const platform::FileResult file =
                game.files.read("rs" + room + ".ini", largest_room_file);
            if (!file) continue;
            save_wrapper_to_file(game, rm_file(room), ini_room_record(platform::Ini(file.bytes)));
        }
    }
}

void convert_rm_formatting(Game& game) {
    for (int column = 0; column < world_width; ++column) {
        for (int row = 0; row < world_height; ++row) {
            const std::string name = rm_file(room_name(column, row));
            if (!game.files.exists(name)) continue;
            change_instances(game, name, [](OrderedJson& instance) {
                const auto obj = platform::text_in(platform::Json(instance), "obj");
                const ObjectRow* row_of = obj ? object_row(*obj) : nullptr;
                if (row_of)
                    instance["spr"] =
                        row_of->sprite.empty() ? "spr_none" : std::string(row_of->sprite);
            });
        }
    }
}

std::string process_convert_tile_sprite_indexes(const platform::Json& table,
                                                const std::string& reference) {
    if (!reference.starts_with("__") || !table.is_object()) return reference;
    const auto found = table.find(reference);
    return found != table.end() && found->is_string() ? found->get<std::string>() : reference;
}

void tool_convert_tileset_format(Game& game) {
    const platform::Json table = data_manager_load_json(game, "tile_conversion_table");
    for (int column = 0; column < reference_rooms; ++column) {
        for (int row = 0; row < reference_rooms; ++row) {
            const std::string name = rm_file(wide_room_name(column, row));
            if (!game.files.exists(name)) continue;
            change_instances(game, name, [&](OrderedJson& instance) {
                const auto spr = instance.find("spr");
                if (platform::text_in(platform::Json(instance), "obj") != "obj_tile" ||
                    spr == instance.end() || !spr->is_string())
                    return;
                *spr = process_convert_tile_sprite_indexes(table, spr->get<std::string>());
            });
        }
    }
    game.quit();
}

bool editor_convert_rm_to_map(Game& game) {
    int number = 0;
    while (number < max_maps && game.files.exists(map_name(number))) ++number;
    OrderedJson map = OrderedJson::object();
    for (int row = 0; row < gathered_rooms; ++row) {
        for (int column = 0; column < gathered_rooms; ++column) {
            const std::string room = room_name(column, row);
            const platform::FileResult file = game.files.read(rm_file(room), largest_room_file);
            if (!file) continue;
            map[room] = file.bytes.substr(0, file.bytes.find('\0'));
        }
    }
    // A map with no room would read as a damaged slot's map; and map names stop at one digit.
    if (map.empty() || number >= max_maps) return false;
    return save_file(game, map_name(number), encode(map));
}

void run_convert_ini_to_rm(platform::Engine& engine) {
    convert_ini_to_rm(static_cast<Game&>(engine));
    engine.quit();
}

void run_convert_room_formatting(platform::Engine& engine) {
    convert_rm_formatting(static_cast<Game&>(engine));
    engine.quit();
}

void run_tileset_sprite_reference_converter(platform::Engine& engine) {
    tool_convert_tileset_format(static_cast<Game&>(engine));
}

void run_create_map_from_rms(platform::Engine& engine) {
    editor_convert_rm_to_map(static_cast<Game&>(engine));
    engine.quit();
}
