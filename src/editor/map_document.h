#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include "core/game.h"
#include "core/room_id.h"

#include "platform/files/json.h"

// A whole map file as the level editor reads and rewrites it. Its members keep their order, so a
// room saved untouched leaves the file as it was.

class MapDocument {
public:
    enum class Status {
        read,       ///< Decoded.
        missing,    ///< No such file: it starts empty.
        unreadable  ///< There, but no JSON object: it must not be written over.
    };

    /// Reads the save area's copy, or else the shipped one.
    static MapDocument read(const Game& game, std::string_view name);
    /// From the file's bytes; an empty view stands for a missing file.
    static MapDocument decode(std::string_view name, std::optional<std::string_view> bytes);

    const std::string& name() const { return name_; }
    Status status() const { return status_; }
    bool writable() const { return status_ != Status::unreadable; }

    /// The room record's JSON text, when the map has the room.
    std::optional<std::string> room(RoomId id) const;
    /// Replaces the room's record where it stands, or adds it after the last room.
    void put_room(RoomId id, std::string record);
    void remove_room(RoomId id);
    /// Every room id of the map, in the file's order.
    std::vector<RoomId> rooms() const;

    std::optional<std::string> default_room() const;
    void set_default_room(std::string_view room);
    /// Adds "default_room" = "0808" when the map has none, as every save and delete does.
    void ensure_default_room();

    /// The whole file's text, without the zero byte that a save adds.
    std::string encode() const;
    /// Writes it whole. False, and nothing written, when it could not be decoded or the write
    /// failed.
    bool save(Game& game) const;

    /// For the map-wide operations, which rewrite the instance records themselves.
    platform::OrderedJson& members() { return members_; }

private:
    std::string name_;
    Status status_ = Status::missing;
    platform::OrderedJson members_;
};
