#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "editor/editor_cell.h"

// A screen of the editor to and from the room record of a map file. The record's keys come in the
// order the map build writes them, so a screen saved untouched gives back the very same text.

inline constexpr std::string_view no_quest = "-1";

/// Where a room's elevator leads, as the editor's choosers hold it.
struct ElevatorChoice {
    std::string map = "map0";
    std::string column = "08";  ///< Two digits.
    std::string row = "08";

    bool operator==(const ElevatorChoice&) const = default;
};

/// What a room record holds beside its instances.
struct RoomFlags {
    std::string quest{no_quest};
    bool upopen = false;
    bool downopen = false;
    bool leftopen = false;
    bool rightopen = false;
    int doors = 0;  ///< The pause map's marks: 1 right, 2 up, 4 left, 8 down, 16 save, 32 exit.
    ElevatorChoice elevator;

    bool operator==(const RoomFlags&) const = default;
};

/// One screen as the editor holds it.
struct EditorRoom {
    EditorGrids grids;
    RoomFlags flags;
    /// Instance records that the editor cannot show, such as an object it does not know or a cell
    /// off the grid. They are written back as they came.
    std::vector<std::string> kept_records;
};

/// Fills the screen from a record. The flags that the record lacks keep their values, but for the
/// quest, which becomes "-1". False when the text is no JSON object; the screen is then untouched.
bool decode_room_record(const Game& game, std::string_view text, EditorRoom& room);

/// The record's JSON text: the player layer, then the foreground, each column by column.
std::string encode_room_record(const Game& game, const EditorRoom& room);

/// Where an instance's origin goes so that its sprite turns about the centre it has unturned.
Vec2 placement_position(const Game& game, const EditorCell& cell, CellSpot spot);

/// The methods as the record lists them: each in its own slot, gaps held by "scr_none". A slot
/// that the pane offers but the cell never took is filled from the pane's table.
std::vector<std::string> methods_to_write(const EditorCell& cell);

/// Whether an object number is one of the two elevators, which carry the room's target.
bool is_elevator(int obj);
