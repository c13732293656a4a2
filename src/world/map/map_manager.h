#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/actor.h"
#include "world/map/map_file.h"

/// The pause map's view of the current map, over the bounding box of its rooms.
struct Minimap {
    struct Cell {
        int data = 0;  ///< The frame of the room's icon, by the sides on which it is joined.
        int doors = 0;
        Discovery discovery = Discovery::unseen;  ///< When the minimap was made.
    };

    // Columns and rows. A map with no room has -1 for all four.
    int wmin = -1, wmax = -1, hmin = -1, hmax = -1;
    std::vector<std::optional<Cell>> cells = std::vector<std::optional<Cell>>(1);  ///< Row by row.

    int width() const { return wmax - wmin + 1; }
    int height() const { return hmax - hmin + 1; }
    /// Counted from the box's corner. Nothing where there is no room.
    const std::optional<Cell>& at(int across, int down) const {
        return cells[down * width() + across];
    }
};

/// Holds the current map. It exists once, and lives across scenes.
struct MAP_MANAGER : GameObject, Manager {
    int map_num = 0;
    /// Null when the file is missing, or was let go; it is then read again when next needed.
    std::shared_ptr<MapFile> map_loaded;
    /// Read ahead by `room_exists_in`, for the change of map that usually follows.
    std::shared_ptr<MapFile> map_ahead;
    std::string name;  ///< For the player, in the language of the moment it was looked up.
    Minimap minimap;

    void create() override;

    std::string map_current() const { return map_name(map_num); }
};

/// Makes a map the current one and, given a room, that the current room.
void process_mapmanager_changemap(Game& game, int map_num, std::optional<RoomId> room = {});
void process_mapmanager_findname(MAP_MANAGER& manager);
/// A map's name for the player, in the current language; empty for a map without one.
std::string map_display_name(const Game& game, int map_num);
void process_mapmanager_generate_minimap(MAP_MANAGER& manager);

/// The current map, loaded if it was not. Null when it cannot be.
std::shared_ptr<MapFile> loaded_map(Game& game);
bool room_exists_in(Game& game, int map_num, RoomId room);
