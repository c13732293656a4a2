#pragma once

#include <cstddef>
#include <string>

#include "core/progress.h"
#include "platform/files/files.h"

// The text of a slot file. Nothing here touches the running game.

inline constexpr int slot_count = 3;
/// A full record takes some 200 KB. A slot file this much larger is refused unread.
inline constexpr std::size_t largest_slot = std::size_t{4} << 20;

/// "save0.ini" for slot 0. The content is JSON; the extension is that of the older format.
std::string slot_file_name(int slot);

/// A game as a slot holds it. Play goes on in `progress.start_room`, at the progress's spawn.
struct SaveRecord {
    Progress progress;
    int map_start = 0;
};

/// What was found in a slot.
struct Slot {
    enum class Status {
        empty,    ///< No file, or a game that was begun and never saved.
        damaged,  ///< It could not be read, or it is not a whole and sound record.
        used,
    };

    Status status = Status::empty;
    std::string problem;  ///< For people: why the slot is not `used`.

    // Only of a used slot.
    SaveRecord record;
    std::string completion;  ///< The percentage as stored, such as "96.9".
    bool has_playtime = false;
};

/// Decodes the outcome of reading a slot file, and checks every key, type and range.
Slot read_slot(const platform::FileResult& file, int map_count);

/// A saved game. Whatever this writes, `read_slot` accepts.
std::string encode_record(const SaveRecord& record, int map_count);
/// The shorter record of a game that has begun and not been saved yet.
std::string encode_fresh_record(const SaveRecord& record, int map_count);
