#include "core/frame/play_start.h"

#include "core/camera.h"
#include "core/quest.h"
#include "core/saves.h"
#include "core/screen_effects.h"
#include "hud/services.h"
#include "player/services.h"
#include "world/services.h"

namespace {

constexpr Vec2 fallback_spawn{152, 96};

void ensure_quest_driver(Game& game) {
    if (!game.exists<obj_controller>()) game.create<obj_controller>();
}

void mark_save_stations_saved(Game& game) {
    for (auto& station : game.all<obj_save_point>()) station.mark_saved();
}

/// False when the room is not on the map, or the spawn is not in its area.
bool try_to_build(Game& game) {
    if (!map_is_loaded(game)) process_mapmanager_load(game);
    if (!room_exists(game, game.progress.current_room)) return false;
    scr_room_goto(game);
    const auto* player = game.first<obj_player>();
    return player && !outside_area(game, player->position());
}

void build_fallback(Game& game) {
    if (auto* player = game.first<obj_player>()) player->remove_quietly();
    process_mapmanager_load(game, maps::hollow);
    game.progress.current_room = default_start_room;
    game.progress.spawn_x = fallback_spawn.x;
    game.progress.spawn_y = fallback_spawn.y;
    scr_room_goto(game);
}

void match_hud_to_vehicle(Game& game, vehicle_kind vehicle) {
    switch (vehicle) {
        case vehicle_kind::suit: UI_entermech(game); break;
        case vehicle_kind::cat:
        case vehicle_kind::turret: UI_exitmech(game); break;
        case vehicle_kind::submarine: break;  // The room builder has switched it.
    }
}

void enter_saved_area(Game& game) {
    if (!try_to_build(game)) build_fallback(game);
    auto* player = game.first<obj_player>();
    if (!player) return;

    mark_save_stations_saved(game);
    if (game.exists<obj_save_point>()) drop_to_floor(*player);
    match_hud_to_vehicle(game, player->vehicle);
    snap_camera_to_player(game);
}

}  // namespace

void start_play_scene(Game& game) {
    game.audio.stop_all();
    ensure_quest_driver(game);
    enter_saved_area(game);
    // A test play has no opening scene to save it, and a death needs a slot to come back from.
    if (game.run.editor) save_savefile(game);
}

void start_test_scene(Game& game) {
    game.audio.stop_all();
    game.create<obj_player>({game.progress.spawn_x, game.progress.spawn_y});
    ensure_quest_driver(game);
    scr_room_goto(game);
    mark_save_stations_saved(game);
    save_savefile(game);
}

void respawn_in_saved_area(Game& game) {
    constexpr double flash_speed = 0.5;
    constexpr int flashes = 6;

    // Reset before the build, which may start the room's own quest: after it, the quest would end.
    ensure_quest_driver(game);
    qu_reset(game);
    game.run.shake = 0;
    enter_saved_area(game);
    if (!running_quest(game)) player_play(game);
    player_spare_after_respawn(game);
    scr_flash(game, flash_speed, flashes);  // Last, or the rebuild would discard it.
}
