// Builds the scrolling area: the entered room, with its corner at (0, 0), and the rooms joined to
// it in a straight line on each side.

#include "core/camera.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "core/saves.h"
#include "enemies/services.h"
#include "player/services.h"
#include "world/area/area_sound.h"
#include "world/area/edge_fill.h"
#include "world/area/placement.h"
#include "world/area/screen_change.h"
#include "world/map/map_manager.h"
#include "world/movement.h"
#include "world/services.h"

namespace {

/// What the rooms of an area turned out to hold.
struct Area {
    const Script* quest = nullptr;
    bool holds_parked_suit = false;
};

// ---- Taking the old area down ----

void end_rooms(Game& game) {
    for (auto& instance : game.all<Instance>()) instance.room_end();
}

void discard_area(Game& game) {
    // Those set aside go too, or a trigger could bring one back in another room.
    for (Instance* instance : game.everything()) {
        if (instance->persistent) continue;
        if (auto* object = instance->as<GameObject>()) object->c_destroy = true;
        instance->remove();
    }
}

// ---- Rooms ----

void discover(Game& game, const RoomRecord& room) {
    RoomDiscovery& discovery = game.progress.room_discovery[current_map(game)];
    discovery.set(room.id, Discovery::visited);
    for (const Side side : all_sides) {
        const RoomId beyond = neighbour(room.id, side);
        if ((room.doors & door_bit::of(side)) && discovery[beyond] == Discovery::unseen) {
            discovery.set(beyond, Discovery::seen);
        }
    }
}

void note_quest(const Game& game, const MapFile& map, const RoomRecord& room, Area& area) {
    if (!room.quest) return;
    const auto found = game.named.quests.find(*room.quest);
    if (found == game.named.quests.end()) {
        map.complain(game, room.id, fmt::format("\"{}\" is no quest", *room.quest));
    } else {
        area.quest = found->second;
    }
}

void scr_roompop(Game& game, MapFile& map, const RoomRecord& room, Area& area) {
    if (game.progress.vacant_suit_room[map.number()] == room.id) area.holds_parked_suit = true;
    discover(game, room);
    note_quest(game, map, room, area);
    if (room.elevator_target) {
        game.run.elevator_maptarget = room.elevator_target->map_num;
        game.run.elevator_roomtarget = room.elevator_target->room;
    }
    place_instances(game, map, room, corner_of(game, room.id));
}

obj_camera& reset_camera(Game& game) {
    auto* found = game.first<obj_camera>();
    obj_camera& camera = found ? *found : game.create<obj_camera>();
    camera.xmin = camera.xmax = camera.ymin = camera.ymax = obj_camera::home;
    camera.move_to({obj_camera::home, obj_camera::home});
    return camera;
}

void widen_limits(obj_camera& camera, Side side) {
    switch (side) {
        case Side::right: camera.xmax += screen_width; break;
        case Side::up: camera.ymin -= screen_height; break;
        case Side::left: camera.xmin -= screen_width; break;
        case Side::down: camera.ymax += screen_height; break;
    }
}

/// Null when the area ends on that side.
const RoomRecord* joined_to(const MapFile& map, const RoomRecord& room, Side side) {
    return room.joins(side) ? map.room(neighbour(room.id, side)) : nullptr;
}

Area place_rooms(Game& game) {
    Area area;
    const std::shared_ptr<MapFile> map = loaded_map(game);
    const RoomRecord* entered = map ? map->room(game.progress.current_room) : nullptr;
    if (!entered) {
        game.log("{} has no room {}", map_name(current_map(game)),
                 game.progress.current_room.text());
        reset_camera(game);
        return area;
    }

    scr_roompop(game, *map, *entered, area);
    obj_camera& camera = reset_camera(game);
    for (const Side side : all_sides) {
        for (const RoomRecord* room = entered; (room = joined_to(*map, *room, side));) {
            widen_limits(camera, side);
            scr_roompop(game, *map, *room, area);
        }
    }
    return area;
}

// ---- The room's state ----

void enter_event_room(Game& game, const Script& quest) {
    const RoomState state = get_room_state(game);
    if (state == RoomState::event_pending || state == RoomState::event_cleared) qu_set(game, quest);
    if (state == RoomState::event_cleared) scr_clear_enemies(game);
    if (state != RoomState::event_pending) scr_clear_lockroom_doors(game);
}

void enter_plain_room(Game& game) {
    switch (get_room_state(game)) {
        case RoomState::untouched: set_room_state(game, RoomState::visited); break;
        case RoomState::cleared: scr_clear_enemies(game); [[fallthrough]];
        case RoomState::doors_opened: scr_clear_lockroom_doors(game); break;
        default: break;
    }
}

// ---- Bringing the area to life ----

template <class T>
void remove_all_quietly(Game& game) {
    for (auto& member : game.all<T>()) member.remove_quietly();
}

/// A game saved in the submarine goes on in it; one saved where lava now flows must not begin in
/// it.
void start_player_in_liquid(obj_player& player) {
    Game& game = player.game();
    if (current_map(game) == maps::cisterns && !is_item_room(game)) player_start_in_sub(player);
    if (current_map(game) == maps::kilns) remove_all_quietly<WATER>(game);
}

/// An item saves wherever the cat takes it, and the suit would stand in the floor there for good.
/// Where there is a station, the station decides.
bool only_the_cat_fits(const obj_player& player) {
    return player.game().progress.vehicle == vehicle_kind::cat &&
           player.vehicle == vehicle_kind::suit && player.blocked() &&
           !player.game().exists<obj_save_point>();
}

/// The player of a new game or a load, if there was none yet.
obj_player* ensure_player(Game& game) {
    if (game.exists<obj_player>()) return nullptr;
    auto& player = game.create<obj_player>({game.progress.spawn_x, game.progress.spawn_y});
    // A save keeps two decimals, which can sink a player who stood on a floor into it by a hair.
    rise_out_of_wall(player, 1);
    if (only_the_cat_fits(player)) player_cat_only(player);
    return &player;
}

void start_rooms(Game& game) {
    // The slide goes first, as it brings the player into the new area.
    for (auto& slide : game.all<obj_changeroom>()) slide.room_start();
    for (auto& instance : game.all<Instance>()) {
        if (!instance.is<GAME_MANAGER>() && !instance.is<obj_changeroom>()) instance.room_start();
    }
}

}  // namespace

void scr_room_goto(Game& game, std::optional<RoomId> room) {
    game.run.allow_cat_doors = false;
    end_rooms(game);
    discard_area(game);

    if (room) game.progress.current_room = *room;
    // Lava and steam turn this on in other places, as their rooms start.
    game.run.hot_room = current_map(game) == maps::kilns && !game.progress.lava_cooled;
    const Area area = place_rooms(game);
    const obj_camera& camera = *game.first<obj_camera>();
    fill_liquid_edges(game, camera);
    create_switch_strips(game);

    if (area.quest) {
        enter_event_room(game, *area.quest);
    } else {
        enter_plain_room(game);
    }
    const Ref<obj_player> new_player = ensure_player(game);
    start_rooms(game);

    fill_wall_edges(game, camera);
    if (area.holds_parked_suit) place_parked_suit(game);
    update_heat_rumble(game);
    if (!game.progress.hassuit) remove_all_quietly<obj_enemy>(game);
    choose_area_music(game);
    if (auto* quest = game.first<obj_controller>()) quest->tick();
    // Only now, as a pump's room has taken its water away during that first tick.
    if (new_player && !game.run.editor && new_player->touches_water()) {
        start_player_in_liquid(*new_player);
    }
    // The old area's instances and the new one's first pictures leave the heap full of holes.
    game.give_back_memory_soon();
}

void scr_respawn(Game& game) {
    end_rooms(game);
    discard_area(game);
    load_savefile(game);
}
