/*
 * Draws the pause menu's map: the area's name, a grid of rooms and a blinking marker for the
 * player. prepare_map_page has the map manager find the name and build the minimap, and notes the
 * player's screen. pause_state_map then draws from those results, so the preparation has to come
 * first. Without a map manager only the heading appears.
 */
#include <cmath>

#include "core/quest.h"
#include "core/text.h"
#include "frontend/pause/pause_menu.h"
#include "player/services.h"
#include "sprites/frontend/pause.h"
#include "world/map/map_manager.h"

namespace {

constexpr int heading_line = 520;
constexpr Vec2 name_place{screen_width / 2.0, 27};
constexpr Vec2 map_center{157, 112};
constexpr double map_cell = 8;
constexpr double minimap_image_speed = 0.05;

// Frames of the icons. The rooms come first, as visited.
constexpr int first_dim_room = 7;
constexpr int marker_icon = 14;
constexpr int first_door_icon = 15;
constexpr int save_icon = 19;
constexpr int exit_icon = 20;

// A room's door bits. The lowest four are its sides.
constexpr int sides = 4;
constexpr int save_bit = 16;
constexpr int exit_bit = 32;

RoomId screen_of_player(const Game& game) {
    // That shaft loops for ever, so the fight itself says how far down it has come.
    if (running_quest(game) == "qu_027") return game.run.elevator_fight_room;

    RoomId screen = game.progress.current_room;
    if (const auto* player = game.first<obj_player>()) {
        // Rounds down, not towards zero: a player at x = -5 is one column to the left, where a
        // cast alone would give 0.
        screen.column += static_cast<int>(std::floor(player->x / screen_width));
        screen.row += static_cast<int>(std::floor(player->y / screen_height));
    }
    return screen;
}

void draw_marks(Graphics& graphics, int doors, Vec2 at) {
    for (int side = 0; side < sides; ++side) {
        // The sides are bits 1, 2, 4 and 8: a value of 5 draws the door icons of sides 0 and 2.
        if (get_bitwise_flag(doors, 1 << side)) {
            graphics.sprite(spr_minimap_icons, first_door_icon + side, at);
        }
    }
    // The save icon goes before the exit icon, so a room with both bits shows only the save.
    if (get_bitwise_flag(doors, save_bit)) {
        graphics.sprite(spr_minimap_icons, save_icon, at);
    } else if (get_bitwise_flag(doors, exit_bit)) {
        graphics.sprite(spr_minimap_icons, exit_icon, at);
    }
}

void draw_cell(Graphics& graphics, const std::optional<Minimap::Cell>& cell, Vec2 at) {
    // A place with no room looks the same as a room not yet seen.
    if (!cell || cell->discovery == Discovery::unseen) {
        graphics.sprite(spr_minimap_grid, 0, at);
    } else if (cell->discovery == Discovery::seen) {
        // The dim icons repeat the visited ones 7 frames later: data 2 gives frame 9 here and
        // frame 2 once visited. Door, save and exit marks wait for the visit.
        graphics.sprite(spr_minimap_icons, first_dim_room + cell->data, at);
    } else {
        graphics.sprite(spr_minimap_icons, cell->data, at);
        draw_marks(graphics, cell->doors, at);
    }
}

void draw_minimap(PAUSE_MENU& pause, const Minimap& map) {
    const auto place = [&](int across, int down) {
        // Half the map's size is taken off to centre it: on a map 10 wide, column 0 lies at 157 -
        // 5 * 8 = 117.
        return map_center + Vec2{across - map.width() / 2.0, down - map.height() / 2.0} * map_cell;
    };
    for (int down = 0; down < map.height(); ++down) {
        for (int across = 0; across < map.width(); ++across) {
            draw_cell(pause.graphics(), map.at(across, down), place(across, down));
        }
    }

    pause.minimap_iindex += minimap_image_speed;
    // The index grows by 0.05 a draw, so the marker hides for about 20 draws and shows for about
    // 20.
    if (static_cast<int>(pause.minimap_iindex) % 2 == 0) return;
    // The marker holds a room's place in the world, while the grid starts at the map's own lowest
    // column and row.
    pause.graphics().sprite(spr_minimap_icons, marker_icon,
                            place(pause.marker.column - map.wmin, pause.marker.row - map.hmin));
}

}  // namespace

void prepare_map_page(PAUSE_MENU& pause) {
    if (auto* manager = pause.game().first<MAP_MANAGER>()) {
        process_mapmanager_findname(*manager);
        process_mapmanager_generate_minimap(*manager);
    }
    pause.marker = screen_of_player(pause.game());
}

void pause_state_map(PAUSE_MENU& pause) {
    Game& game = pause.game();
    draw_page_heading(game, loc_read_line(game, heading_line));
    const auto* manager = game.first<MAP_MANAGER>();
    if (!manager) return;
    draw_menu_text(game, manager->name, name_place, Align::center);
    if (manager->map_loaded) draw_minimap(pause, manager->minimap);
}
