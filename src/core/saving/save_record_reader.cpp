/*
 * Turns the bytes of a slot file into a Slot. read_slot sorts out files that are absent,
 * unreadable or never saved, then hands the JSON object to Keys, through which the read functions
 * fill a new Progress in a local Slot. They take no defaults: a wrong value throws BadKey,
 * read_slot catches it and answers with a damaged slot, and the half-filled one is dropped. The
 * game's own progress is not touched here.
 */
#include <span>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/save_record.h"
#include "core/saving/save_fields.h"
#include "platform/files/json.h"
#include "platform/files/json_scanner.h"

namespace {

using platform::Json;

/// Ends the reading of a record. It never leaves this file.
struct BadKey : std::runtime_error {
    explicit BadKey(const std::string& key)
        : std::runtime_error(fmt::format("its \"{}\" is missing or wrong", key)) {}
};

template <class T>
T required(std::optional<T> value, const std::string& key) {
    if (!value) throw BadKey(key);
    return *std::move(value);
}

std::optional<double> number_of(const Json& value) {
    // Asking a string for a double would throw a JSON exception, which read_slot does not catch.
    // The check turns it into nothing instead.
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

/// Reads a room table straight from its text, as a JSON value for each of a record's thousands of
/// entries would cost several frames. A room that is not named stays blank. Throws BadKey.
template <class Table, auto AsValue>
Table read_table(platform::JsonScanner& scanner, const std::string& text, const std::string& key) {
    Table table;
    bool good = true;
    const auto take = [&](std::string_view id, platform::JsonScanner::Value& value) {
        const std::optional<Json> entry = value.tree();
        const auto room = RoomId::parse(id);
        const auto state =
            entry && entry->is_number() ? AsValue(entry->get<double>()) : std::nullopt;
        if (room && state) table.set(*room, *state);
        // One bad entry spoils the whole table, as `good` cannot become true again.
        good = good && room && state;
    };
    if (!scanner.scan(text, take) || !good) throw BadKey(key);
    return table;
}

/// The keys of a record, each read as the one type it is stored in. Throws BadKey.
class Keys {
public:
    // Keeps a reference, so the record must outlive this object.
    explicit Keys(const Json& record) : record_(record) {}

    /// A null counts as absent.
    bool has(const std::string& key) const { return !at(key).is_null(); }
    bool is_text(const std::string& key) const { return at(key).is_string(); }

    std::string text(const std::string& key) const {
        return required(platform::text_in(record_, key), key);
    }
    RoomId room(const std::string& key) const { return required(RoomId::parse(text(key)), key); }
    // For numbers stored as text, such as "32.50". A number that is not in quotes fails in text().
    std::optional<double> decimal_text(const std::string& key) const {
        return platform::parse_number(text(key));
    }

    double real(const std::string& key, double low, double high) const {
        return required(real_within(number_of(at(key)), low, high), key);
    }
    std::optional<double> real_or_null(const std::string& key, double limit) const {
        // An absent or null value gives nothing, but a value that is there and wrong still throws.
        return has(key) ? std::optional(real(key, -limit, limit)) : std::nullopt;
    }
    int whole(const std::string& key, int low, int high) const {
        return required(whole_within(number_of(at(key)), low, high), key);
    }
    bool flag(const std::string& key) const { return whole(key, 0, 1) == 1; }

    const Json& list(const std::string& key) const {
        if (!at(key).is_array()) throw BadKey(key);
        return at(key);
    }

    template <class Table, auto AsValue>
    Table table(const std::string& key) const {
        return read_table<Table, AsValue>(scanner_, text(key), key);
    }

private:
    const Json& at(const std::string& key) const {
        const auto member = record_.find(key);
        // A missing key gives the null `absent_`, so callers need no test of their own: has() and
        // is_text() answer false, and a required number throws.
        return member == record_.end() ? absent_ : *member;
    }

    const Json& record_;
    const Json absent_;
    mutable platform::JsonScanner scanner_;
};

void read_map(const Keys& keys, int map_num, Progress& progress) {
    const std::string n = std::to_string(map_num);
    // The key holds a room's text when a suit is parked there, or the number -1 when none is. The
    // range lets 0 through whole(), and the comparison then refuses it.
    if (const std::string suit_room = "suit_room" + n; keys.is_text(suit_room)) {
        progress.vacant_suit_room[map_num] = keys.room(suit_room);
    } else if (keys.whole(suit_room, -1, 0) != -1) {
        throw BadKey(suit_room);
    }
    progress.vacant_suit_x[map_num] = keys.real_or_null("suit_x" + n, farthest_position);
    progress.vacant_suit_y[map_num] = keys.real_or_null("suit_y" + n, farthest_position);
    progress.vacant_suit_xscale[map_num] = keys.real_or_null("suit_xscale" + n, 1);
    progress.room_states[map_num] = keys.table<RoomStates, as_room_state>(map_name(map_num));
    progress.room_discovery[map_num] =
        keys.table<RoomDiscovery, as_discovery>(discovery_key(map_num));
}

void read_counts(const Keys& keys, std::span<const CountField> fields, Progress& progress) {
    for (const auto& [key, member, most] : fields) progress.*member = keys.whole(key, 0, most);
}

void read_player(const Keys& keys, Progress& progress) {
    progress.start_room = progress.current_room = keys.room("room_start");
    progress.spawn_x = required(as_position(keys.decimal_text("spawn_x")), "spawn_x");
    progress.spawn_y = required(as_position(keys.decimal_text("spawn_y")), "spawn_y");
    progress.max_hp =
        required(whole_within(keys.decimal_text("maxhp"), 1, highest_max_hp), "maxhp");

    const std::string hassuit = keys.text("hassuit");
    // Other text damages the slot here, where the ini reader takes it as no.
    if (hassuit != "yes" && hassuit != "no") throw BadKey("hassuit");
    progress.hassuit = hassuit == "yes";

    // The cast needs a number that names a vehicle, so `turret` has to stay the last of the enum.
    constexpr int last_vehicle = static_cast<int>(vehicle_kind::turret);
    progress.vehicle = static_cast<vehicle_kind>(keys.whole("vehicle", 0, last_vehicle));
    progress.rocket_cost = keys.real("rocket_cost", 0, 1);
    read_counts(keys, equipment_fields, progress);
}

void read_story(const Keys& keys, Progress& progress) {
    read_counts(keys, world_stages, progress);
    read_counts(keys, tally_fields, progress);
    // `stored_in` plays no part, as a saved game holds both groups.
    for (const FlagField& field : world_flags) progress.*field.member = keys.flag(field.key);
    progress.endgame = keys.flag("success");
}

void read_collection(const Keys& keys, Progress& progress) {
    for (int palette = free_palettes; palette < palette_count; ++palette) {
        progress.palette_unlocked[palette] = keys.flag(fmt::format("palette{}", palette));
    }
    progress.palette_default = keys.whole("palette_id", 0, palette_count - 1);

    for (const Json& uid : keys.list("getlist")) {
        // The two lists differ: "getlist" holds strings and "cutlist" numbers.
        if (!uid.is_string()) throw BadKey("getlist");
        progress.getlist.push_back(uid.get<std::string>());
    }
    for (const Json& uid : keys.list("cutlist")) {
        progress.cutlist.push_back(required(as_uid(number_of(uid)), "cutlist"));
    }
}

Slot read_saved_game(const Keys& keys, int map_count) {
    Slot slot{.status = Slot::Status::used};
    Progress& progress = slot.record.progress;
    slot.record.map_start =
        required(parse_map_name(keys.text("map_start"), map_count), "map_start");
    read_player(keys, progress);
    read_story(keys, progress);
    read_collection(keys, progress);
    // Keys for each map below `map_count` are required, so a slot lacking one map's tables is
    // damaged.
    for (int map_num = 0; map_num < map_count; ++map_num) read_map(keys, map_num, progress);

    // Called for the throw alone. The slot keeps the text itself, such as "50.0".
    required(real_within(keys.decimal_text("completion"), 0, 100), "completion");
    slot.completion = keys.text("completion");
    // The play time may be missing, and `has_playtime` tells that apart from a stored 0.
    slot.has_playtime = keys.has("playtime");
    if (slot.has_playtime) progress.playtime = keys.whole("playtime", 0, highest_count);
    return slot;
}

}  // namespace

Slot read_slot(const platform::FileResult& file, int map_count) {
    using enum Slot::Status;
    // A file that is not there is an empty slot; a read that failed otherwise is a damaged one.
    if (!file) return {file.status == platform::FileStatus::missing ? empty : damaged, file.error};

    const Json record = platform::scan_object(file.bytes);
    if (!record.is_object()) return {damaged, "it does not hold a saved game"};
    try {
        const Keys keys(record);
        // Tested before the rest is read, so a slot without a saved game needs none of the other
        // keys.
        if (keys.text("init") == "0") return {empty, "its game has never been saved"};
        return read_saved_game(keys, map_count);
    } catch (const BadKey& bad) {
        return {damaged, bad.what()};
    }
}
