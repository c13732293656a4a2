/*
 * Turns the JSON text of one room into the editor's grids, flags and kept records, and back again.
 * Each instance is a JSON text of its own, held as a string inside the room's JSON, so it is
 * parsed and written in a second pass. Decoding walks inst0, inst1 and so on, and puts each
 * instance in the cell of its layer, or keeps its text aside when a cell could not hold it.
 * Encoding numbers the filled cells afresh, then the kept texts, and adds the elevator's target
 * last.
 */
#include "editor/room_record.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "core/object_table.h"
#include "platform/files/json.h"
#include "world/map/tiles.h"

namespace {

using platform::Json;
using platform::OrderedJson;

constexpr int tile_object = 12;
constexpr int elevator_object = 103;
constexpr int big_elevator_object = 104;
constexpr int quarter_turn = 90;
constexpr int full_turn = 360;

/// The members of an instance record that the editor reads or writes again.
const std::set<std::string, std::less<>> instance_keys{
    "obj", "spr", "layer", "image_xscale", "image_yscale", "i", "j", "direction", "image_angle",
    "id",  "x",   "y"};

std::string encode(const OrderedJson& value) {
    // One line without indentation; bytes that are not valid UTF-8 are replaced, where the
    // library's default would throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

/// A number, or text that holds one, when it is whole.
std::optional<double> whole_in(const Json& record, std::string_view key) {
    const auto number = platform::number_in(record, key);
    // A fraction such as 1.5 gives nothing, just as a missing member does, so a caller's fallback
    // covers both.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return number;
}

/// A whole number from `least` to `most`, so that it can be cast to an integer.
std::optional<double> whole_between(const Json& record, std::string_view key, double least,
                                    double most) {
    const auto number = whole_in(record, key);
    // The range is tested while the number is still a double, since casting one that does not fit
    // the integer is undefined.
    if (!number || *number < least || *number > most) return std::nullopt;
    return number;
}

/// Every whole number up to this one is exact in a double.
constexpr double largest_uid = 0x1p53;

bool is_method_key(std::string_view key) {
    constexpr std::string_view prefix = "method";
    // "method0" and "method12" pass; the bare word "method" and "method1a" do not.
    return key.starts_with(prefix) && key.size() > prefix.size() &&
           std::ranges::all_of(key.substr(prefix.size()),
                               [](char c) { return c >= '0' && c <= '9'; });
}

/// Nothing when the editor could not write it back as it came.
std::optional<std::pair<Layer, CellSpot>> read_instance(const Json& record, EditorCell& cell) {
    if (!record.is_object()) return std::nullopt;
    // A cell has no place for an unknown member, so one such key is enough to have the whole
    // record kept as text.
    for (const auto& [key, value] : record.items()) {
        if (!instance_keys.contains(key) && !is_method_key(key)) return std::nullopt;
    }

    const auto name = platform::text_in(record, "obj");
    const ObjectRow* row = name ? object_row(*name) : nullptr;
    const auto i = whole_between(record, "i", 0, grid_columns - 1);
    const auto j = whole_between(record, "j", 0, grid_rows - 1);
    const auto id = whole_between(record, "id", 0, largest_uid);
    // A missing scale counts as 1. One that is there but not whole, such as 0.5, stays empty and
    // fails the unit test below.
    const auto xscale = record.contains("image_xscale") ? whole_in(record, "image_xscale") : 1.0;
    const auto yscale = record.contains("image_yscale") ? whole_in(record, "image_yscale") : 1.0;
    const auto angle = whole_in(record, "image_angle").value_or(0);
    // Without a direction of its own the record takes the angle's, and so passes the comparison
    // below.
    const auto direction = whole_in(record, "direction").value_or(angle);
    if (!row || !i || !j || !id) return std::nullopt;
    const CellSpot spot{static_cast<int>(*i), static_cast<int>(*j)};
    const auto unit = [](std::optional<double> scale) {
        return scale.value_or(0) == 1 || scale.value_or(0) == -1;
    };
    // Passes 0, 90, 180 and 270; 360 and -90 are refused. A cell has a single rotation, which is
    // written out as both direction and image_angle, so a record where the two differ is refused
    // as well.
    const bool square_turn = angle >= 0 && angle < full_turn && std::fmod(angle, quarter_turn) == 0;
    if (!unit(xscale) || !unit(yscale) || !square_turn || direction != angle) {
        return std::nullopt;
    }

    // The cell is filled only from here on, after the last refusal, so a refused record leaves it
    // as it was.
    cell.obj = row->number;
    cell.spr =
        platform::text_in(record, "spr")
            .value_or(row->sprite.empty() ? std::string("spr_none") : std::string(row->sprite));
    cell.xscale = static_cast<int>(xscale.value_or(1));
    cell.yscale = static_cast<int>(yscale.value_or(1));
    cell.uid = static_cast<Uid>(*id);
    cell.rotation = static_cast<int>(angle);
    // Slots are read in an unbroken run from method0. The writer fills its gaps with a placeholder
    // name, so the run of a saved cell reaches its last method.
    for (int slot = 0;; ++slot) {
        const auto method = platform::text_in(record, fmt::format("method{}", slot));
        if (!method) break;
        cell.methods[slot] = *method;
    }

    const auto layer = platform::text_in(record, "layer");
    // Any layer text but "foreground", and a missing one too, means the player layer.
    return std::pair{layer == "foreground" ? Layer::foreground : Layer::player, spot};
}

/// The first record for a cell keeps its object; the methods of both are merged.
void merge_into(EditorCell& cell, const EditorCell& later) {
    if (cell.empty()) {
        cell = later;
        return;
    }
    // emplace leaves a taken slot alone: if the first record has slot 0 and the later one slots 0
    // and 1, the cell keeps its own 0 and gains 1.
    for (const auto& [slot, method] : later.methods) cell.methods.emplace(slot, method);
}

void read_flags(const Json& record, RoomFlags& flags) {
    flags.quest = platform::text_in(record, "quest").value_or(std::string(no_quest));
    // An absent number is unequal to 1, so a side that the record does not mention is read as
    // closed.
    flags.upopen = platform::number_in(record, "upopen") == 1;
    flags.downopen = platform::number_in(record, "downopen") == 1;
    flags.leftopen = platform::number_in(record, "leftopen") == 1;
    flags.rightopen = platform::number_in(record, "rightopen") == 1;
    constexpr int all_door_bits = 63;
    const auto doors = whole_in(record, "doors").value_or(0);
    // Six marks fill the values 0 to 63; anything outside, such as 64 or -1, is read as no marks
    // at all.
    flags.doors = doors >= 0 && doors <= all_door_bits ? static_cast<int>(doors) : 0;
    // The target is replaced as a whole, and only when the record names a map; otherwise the
    // earlier choice stays.
    if (const auto map = platform::text_in(record, "maptarget")) {
        flags.elevator = {.map = *map,
                          .column = platform::text_in(record, "roomtarget_x").value_or("08"),
                          .row = platform::text_in(record, "roomtarget_y").value_or("08")};
    }
}

/// As the map build writes a position: whole numbers plain, others to two decimals.
std::string decimal(double number) {
    // 24 gives "24" and 24.5 gives "24.50".
    if (number == std::floor(number)) return fmt::format("{}", static_cast<long long>(number));
    return fmt::format("{:.2f}", number);
}

// The members come out in the order they are assigned here, so moving a line changes the saved
// text. The numbers are written as strings, x and y included; those two are worked out from the
// cell each time, and the reader accepts them without using them.
std::string instance_text(const Game& game, const EditorCell& cell, Layer layer, CellSpot spot) {
    const ObjectRow* row = object_row(cell.obj);
    const Vec2 at = placement_position(game, cell, spot);
    OrderedJson record;
    record["obj"] = row ? std::string(row->name) : std::string("obj_none");
    record["spr"] = cell.spr;
    record["layer"] = std::string(layer_name(layer));
    record["image_xscale"] = fmt::format("{}", cell.xscale);
    record["image_yscale"] = fmt::format("{}", cell.yscale);
    record["i"] = fmt::format("{}", spot.i);
    record["j"] = fmt::format("{}", spot.j);
    record["direction"] = fmt::format("{}", cell.rotation);
    record["image_angle"] = fmt::format("{}", cell.rotation);
    record["id"] = fmt::format("{}", cell.uid);
    record["x"] = decimal(at.x);
    record["y"] = decimal(at.y);
    const std::vector<std::string> methods = methods_to_write(cell);
    for (std::size_t slot = 0; slot < methods.size(); ++slot) {
        record[fmt::format("method{}", slot)] = methods[slot];
    }
    return encode(record);
}

}  // namespace

std::string_view layer_name(Layer layer) {
    return layer == Layer::foreground ? "foreground" : "player";
}

bool EditorGrids::layer_is_empty(Layer layer) const {
    return std::ranges::all_of((*this)[layer], [](const auto& column) {
        return std::ranges::all_of(column, &EditorCell::empty);
    });
}

void EditorGrids::clear() {
    for (LayerGrid& grid : layers) {
        for (auto& column : grid) {
            for (EditorCell& cell : column) cell.clear();
        }
    }
}

bool is_elevator(int obj) {
    return obj == elevator_object || obj == big_elevator_object;
}

bool decode_room_record(const Game& /*game*/, std::string_view text, EditorRoom& room) {
    const Json record = platform::parse_json(text);
    // Tested before anything is cleared, so text that is no object costs the room nothing.
    if (!record.is_object()) return false;

    room.grids.clear();
    room.kept_records.clear();
    read_flags(record, room.flags);
    // The first missing number ends the list, so instances must be numbered without a gap.
    for (int number = 0;; ++number) {
        const auto instance = platform::text_in(record, fmt::format("inst{}", number));
        if (!instance) break;
        EditorCell cell;
        if (const auto place = read_instance(platform::parse_json(*instance), cell)) {
            merge_into(room.grids.at(place->first, place->second), cell);
        } else {
            // The original text is kept, not a new dump of it, so it goes back character for
            // character. Text that does not parse to an object ends up here too.
            room.kept_records.push_back(*instance);
        }
    }
    return true;
}

std::string encode_room_record(const Game& game, const EditorRoom& room) {
    const RoomFlags& flags = room.flags;
    OrderedJson record;
    record["quest"] = flags.quest;
    record["upopen"] = flags.upopen ? "1" : "0";
    record["downopen"] = flags.downopen ? "1" : "0";
    record["leftopen"] = flags.leftopen ? "1" : "0";
    record["rightopen"] = flags.rightopen ? "1" : "0";
    record["doors"] = flags.doors;

    // One counter runs through both the cells and the kept records, which gives the unbroken
    // numbering that decoding relies on.
    int number = 0;
    bool has_elevator = false;
    for (const Layer layer : all_layers) {
        for (int i = 0; i < grid_columns; ++i) {
            for (int j = 0; j < grid_rows; ++j) {
                const EditorCell& cell = room.grids[layer][i][j];
                if (cell.empty()) continue;
                // Only an elevator on the player layer makes the room carry a target.
                has_elevator |= layer == Layer::player && is_elevator(cell.obj);
                record[fmt::format("inst{}", number++)] = instance_text(game, cell, layer, {i, j});
            }
        }
    }
    for (const std::string& kept : room.kept_records) {
        record[fmt::format("inst{}", number++)] = kept;
    }
    if (has_elevator) {
        record["roomtarget_x"] = flags.elevator.column;
        record["roomtarget_y"] = flags.elevator.row;
        record["maptarget"] = flags.elevator.map;
    }
    return encode(record);
}

Vec2 placement_position(const Game& game, const EditorCell& cell, CellSpot spot) {
    // With a cell_size of 16, cell (2, 3) has its centre at (40, 56).
    const Vec2 centre{cell_size * spot.i + cell_size / 2.0, cell_size * spot.j + cell_size / 2.0};
    // Brings any rotation into 0 to 359: -90 becomes 270.
    const int turn = ((cell.rotation % full_turn) + full_turn) % full_turn;
    if (turn == 0) return centre;

    // A tile's sprite name has to be converted first; other objects' names are looked up as they
    // are.
    const SpriteId sprite = cell.obj == tile_object ? process_convert_tile_sprite(game, cell.spr)
                                                    : game.sprites.named(cell.spr);
    const platform::Sprite& shape = game.sprites[sprite];
    // dx and dy lead from the sprite's origin to the middle of its image. The origin is moved so
    // that this middle stays put when turned: a 32 by 16 sprite with origin (8, 8) has dx 8 and dy
    // 0, and at 90 degrees goes 8 right and 8 down from the cell's centre.
    const double dx = shape.width / 2.0 - shape.origin.x;
    const double dy = shape.height / 2.0 - shape.origin.y;
    // Picked from a table, so that quarter turns give exact positions without rounding errors from
    // the trigonometric functions.
    const double cos = turn == 0 ? 1 : turn == 180 ? -1 : 0;
    const double sin = turn == 90 ? 1 : turn == 270 ? -1 : 0;
    return {centre.x + dx - (dx * cos + dy * sin), centre.y + dy - (dy * cos - dx * sin)};
}

std::vector<std::string> methods_to_write(const EditorCell& cell) {
    // Works on a copy, so writing a room does not add the pane's methods to the cell itself.
    MethodSlots slots = cell.methods;
    if (cell.properties) {
        for (const auto& [slot, method] : *cell.properties) {
            // The cell's own method wins over the pane's for the same slot, and empty rows of the
            // pane add nothing.
            if (method != no_method) slots.emplace(slot, method);
        }
    }
    std::vector<std::string> listed;
    if (slots.empty()) return listed;
    // The highest slot sets the length: slots 0 and 3 give four entries, with 1 and 2 holding the
    // placeholder.
    listed.resize(static_cast<std::size_t>(slots.rbegin()->first) + 1, std::string(no_method));
    for (const auto& [slot, method] : slots) {
        if (slot >= 0) listed[static_cast<std::size_t>(slot)] = method;
    }
    return listed;
}
