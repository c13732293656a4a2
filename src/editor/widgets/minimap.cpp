// The room pane's map of the whole current map, with the open room marked.

#include "editor/widgets/minimap.h"

#include "core/actor.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "editor/level_editor.h"
#include "hud/text_drawing.h"
#include "sprites/frontend/pause.h"
#include "world/map/map_manager.h"

namespace {

/// The grid is centred across the pane and in the room below the two titles.
constexpr double panel_width = 240;
// The space for the grid runs from here to grid_bottom, 136 pixels, or 17 rows of cells.
constexpr double grid_top = 28;
constexpr double grid_bottom = 164;
constexpr int map_cell = 8;
constexpr double blink_speed = 0.05;
constexpr Vec2 title_offset{120, 2};
constexpr Vec2 name_offset{120, 15};

namespace icon {
constexpr int marker = 14;
// Four frames in a row, 15 to 18, one for each of the door bits 1, 2, 4 and 8.
constexpr int first_door = 15;
constexpr int save = 19;
constexpr int exit = 20;
}  // namespace icon

constexpr int save_bit = 16;
constexpr int exit_bit = 32;
constexpr int sides = 4;

void draw_centred(Game& game, std::string_view text, Vec2 centre) {
    // Half the width is rounded down, so the text stays on whole pixels when the centre does.
    const double width = game.graphics.text_width(text);
    scr_draw_text_pos(game, text, {centre.x - std::floor(width / 2), centre.y});
}

// Layers the marks over the room's own icon. Doors of 21, which is 1 + 4 + 16, draw frames 15, 17
// and 19. A room with both the save and the exit bit shows only the save mark.
void draw_room(Graphics& graphics, const Minimap::Cell& cell, Vec2 at) {
    graphics.sprite(spr_minimap_icons, cell.data, at);
    for (int side = 0; side < sides; ++side) {
        if (cell.doors & (1 << side))
            graphics.sprite(spr_minimap_icons, icon::first_door + side, at);
    }
    if (cell.doors & save_bit) {
        graphics.sprite(spr_minimap_icons, icon::save, at);
    } else if (cell.doors & exit_bit) {
        graphics.sprite(spr_minimap_icons, icon::exit, at);
    }
}

}  // namespace

struct obj_editor_minimap : GameObject {
    double minimap_iindex = 0;

    void create() override {
        // Starting from 0 makes the result at most -1. Only instances that exist at this moment
        // count.
        double lowest = 0;
        for (const Instance& other : game().all<Instance>())
            lowest = std::min<double>(lowest, other.depth);
        depth = lowest - 1;
    }

    void draw() override { editor_draw_minimap(); }

    void editor_draw_minimap() {
        Game& here = game();
        minimap_iindex += blink_speed;
        // Switches between 0 and 1 about every 20 draws, as the counter grows by 0.05 each time.
        const int offset = static_cast<int>(std::floor(minimap_iindex)) % 2;
        const Vec2 at = position();
        const auto* manager = here.first<MAP_MANAGER>();
        draw_centred(here, loc_read_line(here, editor_line::minimap_title), at + title_offset);
        if (manager) draw_centred(here, map_display_name(here, manager->map_num), at + name_offset);
        // A negative wmin means there is no grid to lay out, so only the titles appear.
        if (!manager || manager->minimap.wmin < 0) return;

        const Minimap& map = manager->minimap;
        // What is left under the grid is split evenly: 10 rows leave 56 pixels, so the grid starts
        // 28 below grid_top. A map of more than 17 rows gives a negative number, and the max below
        // then holds it at grid_top.
        const double room_below = grid_bottom - grid_top - double(map_cell) * map.height();
        const Vec2 corner{at.x + panel_width / 2 - map_cell / 2.0 * map.width(),
                          at.y + grid_top + std::max(0.0, std::floor(room_below / 2))};
        for (int down = 0; down < map.height(); ++down) {
            for (int across = 0; across < map.width(); ++across) {
                const Vec2 cell_at = corner + Vec2{double(across), double(down)} * map_cell;
                if (const auto& cell = map.at(across, down)) {
                    draw_room(graphics(), *cell, cell_at);
                } else {
                    graphics().sprite(spr_minimap_grid, 0, cell_at);
                }
            }
        }
        if (const obj_editor* editor = the_editor(here)) {
            const RoomId room = editor->current_room;
            // Rooms are numbered across the whole map, so the grid's lowest column and row are
            // taken off: column 10 with a wmin of 8 lies 16 pixels in. The offset makes the marker
            // hop one pixel right and up.
            const Vec2 marker{corner.x + map_cell * (room.column - map.wmin) + offset,
                              corner.y + map_cell * (room.row - map.hmin) - offset};
            graphics().sprite(spr_minimap_icons, icon::marker, marker);
        }
    }
};

void add_editor_minimap(Catalogue& catalogue) {
    catalogue.object<obj_editor_minimap, GameObject>("obj_editor_minimap");
}

GameObject& make_editor_minimap(Game& game, Vec2 at) {
    return game.create<obj_editor_minimap>(at);
}
