/*
 * Turns rooms drawn as text into map files that the game can load. Each symbol becomes an instance
 * record, the records of a room are gathered under numbered keys, and rooms are grouped by map
 * number before writing. Instances are stored as JSON text inside the room, and rooms as JSON text
 * inside the map, hence the nested dumps.
 */
#include "support/test_room.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using platform::Json;

constexpr int rows = screen_height / cell_size;
constexpr int columns = screen_width / cell_size;
constexpr int foreground_ids = 2'000'000;  // Beyond every cell of every map's player layer.

char symbol_at(const TestRoom& room, int column, int row) {
    const int line = row - (rows - static_cast<int>(room.plan.size()));
    if (line < 0 || column >= static_cast<int>(room.plan[line].size())) return '.';
    return room.plan[line][column];
}

Vec2 center_of(int column, int row) {
    return {(column + 0.5) * cell_size, (row + 0.5) * cell_size};
}

Placed placed_for(const TestRoom& room, char symbol) {
    // The legend comes first, so a room can give '#' or '~' another meaning.
    if (room.legend.contains(symbol)) return room.legend.at(symbol);
    if (symbol == '#') return {"obj_wall"};
    if (symbol == '~') return {"obj_lavatop"};
    throw std::invalid_argument(fmt::format("'{}' is not in the legend", symbol));
}

Json instance_record(const TestRoom& room, const Placed& placed, int column, int row,
                     std::string_view layer = "player") {
    const auto text = [](auto number) { return fmt::format("{}", number); };
    // Counts screens across all maps, so that the ids built from it differ between rooms as well
    // as cells. On screen 0, column 2, row 9 gives 2 * 12 + 9 = 33, and water in that cell gets
    // 2000033.
    const int screen = (room.map * world_width + room.id.column) * world_height + room.id.row;
    const bool tile = placed.obj.starts_with("tileset");  // A tile's id stands for that tile.
    Json record{
        {"obj", tile ? "obj_tile" : placed.obj},
        {"spr", tile ? placed.obj : ""},
        {"layer", layer},
        {"image_xscale", text(placed.x_scale)},
        {"image_yscale", text(placed.y_scale)},
        {"i", text(column)},
        {"j", text(row)},
        {"direction", text(placed.angle)},
        {"image_angle", text(placed.angle)},
        {"id",
         text((screen * columns + column) * rows + row + (layer == "player" ? 0 : foreground_ids))},
        {"x", text(center_of(column, row).x)},
        {"y", text(center_of(column, row).y)},
    };
    for (std::size_t m = 0; m < placed.methods.size(); ++m) {
        record["method" + text(m)] = placed.methods[m];
    }
    return record;
}

Json room_record(const TestRoom& room) {
    Json record{{"quest", "-1"},   {"upopen", "0"},    {"downopen", "0"},
                {"leftopen", "0"}, {"rightopen", "0"}, {"doors", 0}};
    // Applied after the defaults, so a test's own entries replace them.
    record.update(Json(room.record));
    int placed = 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (room.flooded) {
                // Water and plan share one counter, which keeps the inst keys unique and without
                // gaps.
                record[fmt::format("inst{}", placed++)] =
                    instance_record(room, {"obj_lavadeep"}, column, row, "foreground").dump();
            }
            const char symbol = symbol_at(room, column, row);
            // Skipped before the legend is consulted, so an entry there for '.' or '@' has no
            // effect.
            if (symbol == '.' || symbol == '@') continue;
            record[fmt::format("inst{}", placed++)] =
                instance_record(room, placed_for(room, symbol), column, row).dump();
        }
    }
    return record;
}

}  // namespace

void write_maps(platform::Files& files, const std::vector<TestRoom>& rooms) {
    std::map<int, Json> maps;
    // Two rooms with the same map and id share a key, and the later one replaces the earlier.
    for (const TestRoom& room : rooms) maps[room.map][room.id.text()] = room_record(room).dump();
    for (const auto& [number, map] : maps) {
        const auto written = files.write(map_name(number), map.dump() + '\0');
        if (!written) throw std::runtime_error(written.error);
    }
}

drive::StartPoint start_of(const TestRoom& room) {
    // Goes column by column, so of several '@' the leftmost wins, then the topmost.
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (symbol_at(room, column, row) != '@') continue;
            return {room.map, room.id, center_of(column, row)};
        }
    }
    throw std::invalid_argument("the first room has no '@'");
}

TestRoom walled_room() {
    return {{
        "###################",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.................#",
        "#.@...............#",
        "#.................#",
        "###################",
    }};
}
