/*
 * Reads a map in two stages, so that opening one costs little. MapFile::read fetches the bytes and
 * decode walks the outer object once, keeping a RoomRecord for each sound room and the offsets at
 * which its quoted record lies in the file. The instances stay as text until instances() is asked
 * for a room, when it cuts the record out of the kept bytes again and decodes it. The vectors of
 * rooms and contents share one index, which the table of places gives for a room id.
 */
#include "world/map/map_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/files/files.h"
#include "platform/files/json_scanner.h"

namespace {

using platform::JsonScanner;
using Value = JsonScanner::Value;

// Marks a room without a quest. It also stands in when the member is missing or is not text, so
// RoomRecord::quest is set only for some other text.
constexpr std::string_view no_quest = "-1";
/// The largest shipped map takes some 2 MB. A map file this much larger is refused unread.
constexpr std::size_t largest_map = std::size_t{32} << 20;
// The sum of the six values in door_bit: 1 + 2 + 4 + 8 + 16 + 32.
constexpr int all_door_bits = 63;
/// Far beyond any real position or angle, and small enough to become a pixel.
constexpr double largest_measure = 1e6;
/// Enough to stretch a cell across the widest area. Some objects draw one piece for each unit.
constexpr double largest_scale = 1000;
/// The last whole number that a real holds exactly.
constexpr double largest_uid = 0x1p53;
// A map as it is read has room for the scanner's padding, and is never copied for it.
static_assert(JsonScanner::padding <= platform::spare_capacity);

// Empty when the value is no number or lies beyond the limit on either side of zero. A NaN fails
// the comparison and so is refused too.
std::optional<double> number_within(Value& value, double limit) {
    const auto number = value.number();
    return number && std::abs(*number) <= limit ? number : std::nullopt;
}

/// Gathers the members "inst0", "inst1" and so on, in whatever order they come.
class NumberedTexts {
public:
    explicit NumberedTexts(std::string_view prefix) : prefix_(prefix) {}

    /// Takes the member if it is one of them. One that is not text counts as empty.
    void offer(std::string_view key, Value& value) {
        // The rest of the key must be digits to its very end: "inst12" gives 12, while "inst",
        // "inst-1" and "inst12x" are passed over, as is a number too large for size_t.
        if (!key.starts_with(prefix_)) return;
        std::size_t number = 0;
        const char* end = key.data() + key.size();
        const auto [stop, error] = std::from_chars(key.data() + prefix_.size(), end, number);
        // Only a view of the text is kept, so whatever the scanner reads from must outlive the use
        // of in_order().
        if (error == std::errc() && stop == end) found_.emplace_back(number, value.text());
    }

    /// From number 0 up to the first that is missing.
    std::vector<std::string_view> in_order() {
        // Once sorted, a number is taken only if it equals the count taken so far. Numbers 0, 1,
        // 1, 3 give two texts: the second 1 does not match 2, and neither does 3, so everything
        // after a gap is dropped. Which of two equal numbers wins is not defined, as the sort is
        // not stable.
        std::ranges::sort(found_, {}, &Entry::first);
        std::vector<std::string_view> texts;
        for (const auto& [number, text] : found_) {
            if (number == texts.size()) texts.push_back(text.value_or(""));
        }
        return texts;
    }

private:
    using Entry = std::pair<std::size_t, std::optional<std::string_view>>;

    std::string_view prefix_;
    std::vector<Entry> found_;
};

/// It must name its type and its place; the rest has defaults, but must be sound where it is given.
std::optional<InstanceRecord> decode_instance(JsonScanner& scanner, std::string_view text) {
    std::optional<double> x, y;
    // These start with their defaults, so a missing member keeps its default while one that is
    // given but unsound becomes empty and fails the check below. The place starts empty, so
    // leaving it out fails as well. An image_xscale of 2000 thus refuses the whole instance, and
    // none at all gives 1.
    std::optional<double> id = 0, x_scale = 1, y_scale = 1, direction = 0, angle = 0;
    std::string_view obj, spr;
    NumberedTexts methods("method");

    const auto take = [&](std::string_view key, Value& value) {
        if (key == "obj") obj = value.text().value_or("");
        if (key == "spr") spr = value.text().value_or("");
        if (key == "id") id = number_within(value, largest_uid);
        if (key == "x") x = number_within(value, largest_measure);
        if (key == "y") y = number_within(value, largest_measure);
        if (key == "image_xscale") x_scale = number_within(value, largest_scale);
        if (key == "image_yscale") y_scale = number_within(value, largest_scale);
        if (key == "direction") direction = number_within(value, largest_measure);
        if (key == "image_angle") angle = number_within(value, largest_measure);
        methods.offer(key, value);
    };
    if (!scanner.scan(text, std::cref(take))) return std::nullopt;
    if (obj.empty() || !(id && x && y && x_scale && y_scale && direction && angle)) {
        return std::nullopt;
    }

    // The names are still views here; the record gets strings of its own, so it depends on neither
    // the scanner nor the text.
    const std::vector<std::string_view> names = methods.in_order();
    return InstanceRecord{.obj = std::string(obj),
                          .spr = std::string(spr),
                          .id = static_cast<Uid>(*id),
                          .position = {*x, *y},
                          .x_scale = *x_scale,
                          .y_scale = *y_scale,
                          .direction = *direction,
                          .angle = *angle,
                          .methods = {names.begin(), names.end()}};
}

/// A room record's members other than its instances, as they are stored.
struct RoomFields {
    std::string_view quest = no_quest;
    std::array<bool, all_sides.size()> open{};
    int doors = 0;
    // Empty when the record has no such member, which decode_room needs to tell a room without an
    // elevator from one whose target is bad.
    std::optional<std::string_view> maptarget;
    std::string_view roomtarget_x;
    std::string_view roomtarget_y;

    void take(std::string_view key, Value& value) {
        // Instances are left for MapFile::instances(), and no member wanted here begins this way.
        if (key.starts_with("inst")) return;
        if (key == "quest") quest = value.text().value_or(no_quest);
        if (key == "rightopen") open[index_of(Side::right)] = value.number() != 0;
        if (key == "upopen") open[index_of(Side::up)] = value.number() != 0;
        if (key == "leftopen") open[index_of(Side::left)] = value.number() != 0;
        if (key == "downopen") open[index_of(Side::down)] = value.number() != 0;
        if (key == "doors") doors = door_bits(value.number().value_or(0));
        if (key == "maptarget") maptarget = value.text().value_or("");
        if (key == "roomtarget_x") roomtarget_x = value.text().value_or("");
        if (key == "roomtarget_y") roomtarget_y = value.text().value_or("");
    }

    // Drops any fraction, and gives no doors for a number out of range or a NaN: 5 means right and
    // left, 40.7 becomes 40, and 64 becomes 0.
    static int door_bits(double number) {
        return number >= 0 && number <= all_door_bits ? static_cast<int>(number) : 0;
    }

    // The two coordinates are joined into one room id before parsing, so "08" and "05" are read as
    // "0805". Both the map and the room must parse, or there is no target.
    std::optional<ElevatorTarget> elevator_target(int map_count) const {
        const auto map_num = parse_map_name(maptarget.value_or(""), map_count);
        const auto room = RoomId::parse(std::string(roomtarget_x).append(roomtarget_y));
        if (!map_num || !room) return std::nullopt;
        return ElevatorTarget{*map_num, *room};
    }
};

// A malformed record yields no room at all, whereas a bad elevator target is only logged and the
// room is kept without it. The fields are views, so what is kept of them is turned into values of
// the record's own before the scanner goes on to another room.
std::optional<RoomRecord> decode_room(const Game& game, const MapFile& map, JsonScanner& scanner,
                                      RoomId id, std::string_view quoted) {
    RoomFields fields;
    const auto take = [&](std::string_view key, Value& value) { fields.take(key, value); };
    if (!scanner.scan_quoted(quoted, take)) {
        map.complain(game, id, "its record is malformed");
        return std::nullopt;
    }

    RoomRecord room{.id = id,
                    .open = fields.open,
                    .doors = fields.doors,
                    .elevator_target = fields.elevator_target(game.run.map_count)};
    if (fields.quest != no_quest) room.quest = fields.quest;
    if (fields.maptarget && !room.elevator_target) {
        map.complain(game, id, "its elevator target is no room of any map");
    }
    return room;
}

}  // namespace

std::optional<MapFile> MapFile::read(Game& game, int map_num) {
    const std::string name = map_name(map_num);
    platform::FileResult file = game.files.read(name, largest_map);
    if (file.status == platform::FileStatus::missing) return std::nullopt;
    if (file) {
        // decode takes the bytes only when it succeeds. After a failure they are as they were
        // read, which the comparison with the shipped file below relies on.
        if (auto map = decode(game, map_num, file.bytes)) return map;
    }

    // One in the save area that cannot be used gives way to the shipped one, as a missing one does.
    platform::FileResult shipped = game.files.read_shipped(name, largest_map);
    // Equal bytes have already failed to decode, so trying them again would only tell the player
    // of a replacement that does not work.
    if (!shipped || shipped.bytes == file.bytes) return std::nullopt;
    // Lets go of the unusable file before the shipped one is decoded, so that both are not held
    // for longer than needed.
    file.bytes = {};
    game.tell_player(fmt::format("\"{}\" {}, and the game's own is played instead", name,
                                 file ? "is malformed" : "cannot be read: " + file.error));
    return decode(game, map_num, shipped.bytes);
}

std::optional<MapFile> MapFile::decode(const Game& game, int map_num, std::string& bytes) {
    MapFile map;
    map.number_ = map_num;
    // The padding is added before the scan, since growing the string may move it, and the offsets
    // taken below are measured from where it lies during the scan. The view given to the scanner
    // still ends at the old size.
    const std::size_t size = bytes.size();
    // Read where they lie, the bytes need a little room after them.
    bytes.append(JsonScanner::padding, ' ');
    // Rooms are scanned from within the outer scan's callback, so they need a scanner other than
    // the one still at work.
    JsonScanner room_scanner;
    const auto take = [&](std::string_view key, Value& value) {
        if (key == "default_room") {
            map.default_room_ = RoomId::parse(value.text().value_or(""));
            return;
        }
        const std::string_view quoted = value.source();
        const auto id = RoomId::parse(key);
        if (!id) {
            game.log("{}: \"{}\" is no room id", map_name(map_num), key);
        } else if (map.room(*id)) {
            map.complain(game, *id, "it has a second record");
        } else if (auto room = decode_room(game, map, room_scanner, *id, quoted)) {
            // The index is the size before the push. Both vectors must grow together here, or
            // every later index would point to another room's contents.
            map.places_.set(*id, static_cast<int>(map.rooms_.size()));
            map.rooms_.push_back(std::move(*room));
            // An offset rather than a pointer, because the bytes move into the map afterwards, and
            // the characters of a short string change address when it moves.
            const auto start = static_cast<std::size_t>(quoted.data() - bytes.data());
            map.contents_.push_back({.start = start, .size = quoted.size()});
        }
    };
    const bool read = JsonScanner().scan_in_place(std::string_view(bytes).substr(0, size), take);
    // Done whether or not the scan succeeded: the map keeps no padding, and a caller whose file
    // was refused gets its bytes back unchanged.
    bytes.resize(size);
    if (read) {
        map.bytes_ = std::move(bytes);
        return map;
    }

    game.log("{}: the file is malformed", map_name(map_num));
    return std::nullopt;
}

const RoomRecord* MapFile::room(RoomId id) const {
    return places_[id] == absent ? nullptr : &rooms_[places_[id]];
}

// The room must be one of this map's own, since its id is used as an index without a check for
// absent. The vectors do not grow once decode has returned, so the reference stays good for as
// long as this MapFile stays where it is.
const std::vector<InstanceRecord>& MapFile::instances(const Game& game, const RoomRecord& room) {
    Contents& contents = contents_[places_[room.id]];
    // Marked before the work is done, so a malformed record is logged once and later calls return
    // whatever could be kept.
    if (std::exchange(contents.decoded, true)) return contents.instances;

    JsonScanner room_scanner;
    NumberedTexts found("inst");
    const auto take = [&](std::string_view key, Value& value) { found.offer(key, value); };
    // A failed scan does not end the call: instances gathered before the fault are still decoded.
    if (!room_scanner.scan_quoted(std::string_view(bytes_).substr(contents.start, contents.size),
                                  take)) {
        complain(game, room.id, "its record is malformed");
    }

    // The texts are views taken during the room's scan and are read below, so that scanner is left
    // alone and another decodes the instances.
    JsonScanner scanner;
    const std::vector<std::string_view> texts = found.in_order();
    contents.instances.reserve(texts.size());
    // The texts have no gaps, so the index is also the number in the member's name. A malformed
    // instance is left out and the later ones move up, so a place in the result need not match
    // that number.
    for (std::size_t number = 0; number < texts.size(); ++number) {
        if (auto record = decode_instance(scanner, texts[number])) {
            contents.instances.push_back(std::move(*record));
        } else {
            complain(game, room.id, fmt::format("\"inst{}\" is malformed", number));
        }
    }
    return contents.instances;
}

void MapFile::complain(const Game& game, RoomId room, std::string_view problem) const {
    game.log("{}, room {}: {}", map_name(number_), room.text(), problem);
}
