/*
 * Keeps the current map in the one MAP_MANAGER and answers questions about it. Loading and
 * changing maps both end in hold_map, which swaps the map and then rebuilds the minimap and the
 * name from it. room_exists_in may read another map ahead, and process_mapmanager_changemap takes
 * that copy instead of reading the file again. With no manager, the functions that look for it do
 * nothing or return an empty answer.
 */
#include "world/map/map_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text.h"
#include "world/services.h"

namespace {

constexpr std::array name_lines{521, 523, 522, 524, 525, 526, 527};

std::shared_ptr<MapFile> read_map(Game& game, int map_num) {
    auto map = MapFile::read(game, map_num);
    return map ? std::make_shared<MapFile>(std::move(*map)) : nullptr;
}

// The map may be null, and the manager then still moves to the new number with an empty minimap.
// It is taken by value because the caller may pass the map read ahead, which is cleared here.
void hold_map(MAP_MANAGER& manager, int map_num, std::shared_ptr<MapFile> map) {
    // The pictures of a map left behind are let go once a second map has been played without them.
    if (map_num != manager.map_num) manager.game().sprites.release_unasked();
    // The number and the map must be set before the two calls below, which read them from the
    // manager. The comparison above needs the old number, so it comes first.
    manager.map_num = map_num;
    manager.map_loaded = std::move(map);
    manager.map_ahead = nullptr;
    process_mapmanager_generate_minimap(manager);
    process_mapmanager_findname(manager);
    // The map as it was read, and the one it replaces, leave megabytes free in the heap.
    manager.game().give_back_memory_soon();
}

bool has_read_ahead(const MAP_MANAGER& manager, int map_num) {
    return manager.map_ahead && manager.map_ahead->number() == map_num;
}

/// The icons come in this order. A room joined both ways shows only as part of its column.
int frame_code(const RoomRecord& room) {
    enum { closed, right_only, left_and_right, left_only, down_only, up_and_down, up_only };

    // Up and down are tested before left and right, so a room joined upward and to the right gives
    // up_only, 6, and one joined only left and right gives 2.
    if (room.joins(Side::up)) return room.joins(Side::down) ? up_and_down : up_only;
    if (room.joins(Side::down)) return down_only;
    if (room.joins(Side::left)) return room.joins(Side::right) ? left_and_right : left_only;
    return room.joins(Side::right) ? right_only : closed;
}

Minimap make_minimap(const std::vector<RoomRecord>& rooms, const RoomDiscovery& discovery) {
    // The default minimap has one empty cell and measures 1 by 1, as -1 - -1 + 1 is 1, so at(0, 0)
    // works even without rooms.
    if (rooms.empty()) return {};

    // The minima start past the grid and the maxima at -1, so the first room sets all four.
    Minimap minimap{.wmin = world_width, .hmin = world_height};
    for (const RoomRecord& room : rooms) {
        minimap.wmin = std::min(minimap.wmin, room.id.column);
        minimap.wmax = std::max(minimap.wmax, room.id.column);
        minimap.hmin = std::min(minimap.hmin, room.id.row);
        minimap.hmax = std::max(minimap.hmax, room.id.row);
    }
    minimap.cells.resize(static_cast<std::size_t>(minimap.width()) * minimap.height());
    for (const RoomRecord& room : rooms) {
        const int across = room.id.column - minimap.wmin;
        const int down = room.id.row - minimap.hmin;
        // Rows follow one another. With columns 3 to 5 and rows 2 to 3 there are 6 cells, and the
        // room at column 4, row 3 goes to 1 * 3 + 1 = 4. Cells without a room stay empty.
        minimap.cells[down * minimap.width() + across] = {frame_code(room), room.doors,
                                                          discovery[room.id]};
    }
    return minimap;
}

}  // namespace

void MAP_MANAGER::create() {
    persistent = true;
    if (!remove_if_duplicate()) process_mapmanager_load(game());
}

// Reads the file anew even when that map is already held, and without a number reloads the current
// one. A map read ahead is not used but dropped.
void process_mapmanager_load(Game& game, std::optional<int> map_num) {
    auto* manager = game.first<MAP_MANAGER>();
    if (!manager) return;
    const int wanted = map_num.value_or(manager->map_num);
    hold_map(*manager, wanted, read_map(game, wanted));
}

void process_mapmanager_changemap(Game& game, int map_num, std::optional<RoomId> room) {
    auto* manager = game.first<MAP_MANAGER>();
    if (!manager) return;
    hold_map(*manager, map_num,
             has_read_ahead(*manager, map_num) ? manager->map_ahead : read_map(game, map_num));
    if (room) game.progress.current_room = *room;
}

// Must be called again after a change of language, as the name is stored as text.
void process_mapmanager_findname(MAP_MANAGER& manager) {
    manager.name = map_display_name(manager.game(), manager.map_num);
}

std::string map_display_name(const Game& game, int map_num) {
    const bool named = map_num >= 0 && map_num < std::ssize(name_lines);
    return named ? loc_read_line(game, name_lines[static_cast<std::size_t>(map_num)]) : "";
}

// Discovery is copied into the cells, so rooms found later show only once this has run again.
void process_mapmanager_generate_minimap(MAP_MANAGER& manager) {
    const RoomDiscovery& discovery = manager.game().progress.room_discovery[manager.map_num];
    manager.minimap =
        manager.map_loaded ? make_minimap(manager.map_loaded->rooms(), discovery) : Minimap{};
}

int current_map(const Game& game) {
    const auto* manager = game.first<MAP_MANAGER>();
    return manager ? manager->map_num : 0;
}

bool map_is_loaded(const Game& game) {
    const auto* manager = game.first<MAP_MANAGER>();
    return manager && manager->map_loaded;
}

// A map that could not be read is tried again on every call, so a lasting failure costs a read
// each time.
std::shared_ptr<MapFile> loaded_map(Game& game) {
    if (!map_is_loaded(game)) process_mapmanager_load(game);
    const auto* manager = game.first<MAP_MANAGER>();
    return manager ? manager->map_loaded : nullptr;
}

// Does not load anything: while no map is held, the answer is false for every room.
bool room_exists(const Game& game, RoomId room) {
    return map_is_loaded(game) && game.first<MAP_MANAGER>()->map_loaded->room(room);
}

bool room_exists_in(Game& game, int map_num, RoomId room) {
    auto* manager = game.first<MAP_MANAGER>();
    if (!manager || map_num == manager->map_num) return room_exists(game, room);
    // Only one map is kept ahead, so asking about a third replaces it. A failed read leaves null,
    // and the next question reads the file again.
    if (!has_read_ahead(*manager, map_num)) manager->map_ahead = read_map(game, map_num);
    return manager->map_ahead && manager->map_ahead->room(room);
}

// Reads a copy of its own, leaving the manager and its current map alone. Only room records are
// needed, so no instances are decoded. If the map cannot be read, all rooms keep the default
// state.
RoomStates new_game_room_states(Game& game, int map_num) {
    RoomStates states;
    if (const auto map = MapFile::read(game, map_num)) {
        for (const RoomRecord& room : map->rooms()) {
            if (room.quest) states.set(room.id, RoomState::event_pending);
        }
    }
    game.give_back_memory_soon();
    return states;
}

void add_map_manager(Catalogue& catalogue) {
    catalogue.object<MAP_MANAGER, GameObject>("MAP_MANAGER");
}
