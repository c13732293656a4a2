/*
 * Holds a map file as one ordered JSON object, with each room's record stored as text under its
 * room id and the start room beside them. Reading sorts the outcome into decoded, missing or
 * unreadable, and that status later decides whether a save may write. Edits touch only the members
 * in memory until save writes the whole text.
 */
#include "editor/map_document.h"

#include <nlohmann/json.hpp>

#include "core/data_files.h"

namespace {

/// The largest shipped map takes some 2 MB.
constexpr std::size_t largest_map = std::size_t{32} << 20;
constexpr std::string_view default_room_key = "default_room";
constexpr std::string_view fallback_start = "0808";

}  // namespace

MapDocument MapDocument::read(const Game& game, std::string_view name) {
    const platform::FileResult file = game.files.read(name, largest_map);
    if (file.status == platform::FileStatus::missing) return decode(name, std::nullopt);
    // Failures other than a missing file end as unreadable, so that save refuses to replace
    // contents nobody has seen.
    if (!file) {
        MapDocument unreadable;
        unreadable.name_ = name;
        unreadable.status_ = Status::unreadable;
        return unreadable;
    }
    return decode(name, file.bytes);
}

MapDocument MapDocument::decode(std::string_view name, std::optional<std::string_view> bytes) {
    MapDocument map;
    map.name_ = name;
    // An empty object rather than JSON null, since erasing a key from null throws.
    map.members_ = platform::OrderedJson::object();
    if (!bytes) return map;

    platform::OrderedJson members = platform::parse_ordered_json(*bytes);
    // Valid JSON of another kind, such as an array, is refused as well.
    if (!members.is_object()) {
        map.status_ = Status::unreadable;
        return map;
    }
    map.members_ = std::move(members);
    map.status_ = Status::read;
    return map;
}

std::optional<std::string> MapDocument::room(RoomId id) const {
    const auto member = members_.find(id.text());
    // A member that is not text counts as no room.
    if (member == members_.end() || !member->is_string()) return std::nullopt;
    return member->template get<std::string>();
}

void MapDocument::put_room(RoomId id, std::string record) {
    const std::string key = id.text();
    if (members_.contains(key)) {
        // Assigning to an existing key keeps its place in the file.
        members_[key] = std::move(record);
        return;
    }
    // Rooms come before "default_room", as the map build writes them.
    const auto start = members_.find(default_room_key);
    std::optional<std::string> start_room;
    if (start != members_.end()) {
        // Copied before the erase, which invalidates the iterator. Adding 0810 to 0808, 0809,
        // default_room gives 0808, 0809, 0810, default_room, because new keys go to the end.
        start_room =
            start->is_string() ? start->template get<std::string>() : std::string(fallback_start);
        members_.erase(start);
    }
    members_[key] = std::move(record);
    if (start_room) members_[std::string(default_room_key)] = *start_room;
}

void MapDocument::remove_room(RoomId id) {
    // Does nothing when the map lacks the room.
    members_.erase(id.text());
}

std::vector<RoomId> MapDocument::rooms() const {
    std::vector<RoomId> ids;
    for (const auto& [key, value] : members_.items()) {
        // Keys that are not room ids are passed over.
        if (const auto id = RoomId::parse(key)) ids.push_back(*id);
    }
    return ids;
}

std::optional<std::string> MapDocument::default_room() const {
    const auto start = members_.find(default_room_key);
    if (start == members_.end() || !start->is_string()) return std::nullopt;
    return start->template get<std::string>();
}

void MapDocument::set_default_room(std::string_view room) {
    members_[std::string(default_room_key)] = std::string(room);
}

void MapDocument::ensure_default_room() {
    // Tests for presence only, so an existing value stays, whatever its type.
    if (!members_.contains(default_room_key)) set_default_room(fallback_start);
}

std::string MapDocument::encode() const {
    // Compact, on one line, with non-ASCII characters escaped. Invalid UTF-8 is replaced instead
    // of throwing, so one bad byte cannot stop a save.
    return members_.dump(-1, ' ', /*ensure_ascii=*/true, platform::Json::error_handler_t::replace);
}

bool MapDocument::save(Game& game) const {
    // A missing map passes this test, so its first save creates the file.
    if (!writable()) {
        game.log("\"{}\" could not be decoded, so it is left as it is", name_);
        return false;
    }
    return save_file(game, name_, encode());
}
