/*
 * Draws the older room grid as a small map or a big one, with an animated marker on the player's
 * room. Both maps read the marked room and the grid's size into a view when they are created, and
 * fetch the cells' states afresh at each drawing. They share the drawing of the grid and differ in
 * where the room's name comes from and how a state becomes a frame. The small map gives its place
 * to the first boss's life bar for as long as that boss and its head exist.
 */
#include <algorithm>
#include <cmath>

#include "bosses/walker/walker.h"
#include "core/life_bar.h"
#include "frontend/legacy/older_screens.h"
#include "hud/frames.h"
#include "sprites/frontend/legacy.h"
#include "sprites/portraits.h"

namespace {

constexpr double marker_speed = 0.2;
constexpr double cell_spacing = 5;
constexpr Vec2 first_cell{4, 4};  ///< Inside the frame's edge.
constexpr Size small_map_size{91, 51};
constexpr Size big_map_size{89, 48};

// The small map's boss bar: the pilot's picture, then a frame of 49 marks.
constexpr int full_bar_ticks = 49;
constexpr double bar_left_of_middle = 60;
constexpr double bar_top = -1;
constexpr Vec2 bar_frame_offset{18, 0};
constexpr Size bar_frame_size{106, 18};
constexpr Vec2 first_tick_offset{4, 6};
constexpr double tick_spacing = 2;

/// An older room name carries two letters before its digits.
constexpr std::size_t older_name_length = 6;
constexpr std::size_t older_digits_at = 2;

OlderMapView read_grid(const Game& game, std::string_view marked_by) {
    const auto& grid = game.run.older.room_state;
    // The grid is a list of columns, so its own size is the width and the first column's size the
    // height. An empty grid has no first column to ask.
    OlderMapView view{.map_w = static_cast<int>(grid.size()),
                      .map_h = grid.empty() ? 0 : static_cast<int>(grid.front().size())};
    // A name that cannot be read as a room leaves the view at -1, and draw_grid then leaves out
    // the marker.
    if (const auto room = older_marked_room(marked_by)) {
        view.room_x = room->column;
        view.room_y = room->row;
    }
    return view;
}

Vec2 cell_at(Vec2 corner, int column, int row) {
    // Cells are 5 pixels apart inside the edge of 4: column 2, row 3 lies at 14, 19 from the
    // corner.
    return corner + first_cell + Vec2{column * cell_spacing, row * cell_spacing};
}

/// `frame_of` picks each cell's frame from its room state.
template <class FrameOf>
void draw_grid(const GameObject& map, const OlderMapView& view, FrameOf frame_of) {
    const auto& grid = map.game().run.older.room_state;
    for (int column = 0; column < std::ssize(grid); ++column) {
        const auto& cells = grid[static_cast<std::size_t>(column)];
        for (int row = 0; row < std::ssize(cells); ++row) {
            map.graphics().sprite(map.sprite, frame_of(cells[static_cast<std::size_t>(row)]),
                                  cell_at(map.position(), column, row));
        }
    }
    // A room beyond the grid is marked on the grid's nearest cell, so the marker stays on the map.
    if (view.room_x < 0 || view.room_y < 0 || view.map_w == 0 || view.map_h == 0) return;
    // Drawn after the cells, so that it covers the one it marks. It uses the map's own running
    // frame, which makes it move, where the cells' frames are fixed by their state.
    map.graphics().sprite(map.sprite, map.frame,
                          cell_at(map.position(), std::min(view.room_x, view.map_w - 1),
                                  std::min(view.room_y, view.map_h - 1)));
}

void draw_boss_bar(obj_map& map, const par_hitpoints& target) {
    Graphics& graphics = map.graphics();
    const Vec2 frame_corner = map.boss_bar_at + bar_frame_offset;
    draw_frame3(graphics, frame_corner,
                frame_corner + Vec2{bar_frame_size.width, bar_frame_size.height});
    graphics.sprite(spr_mouse_hudpic, 0, map.boss_bar_at);
    // Without a maximum there is no share to work out, and the division below would be by zero.
    // The empty frame and the portrait still show.
    if (target.hp_max <= 0) return;
    // Health below zero or above the maximum is held to an empty or a full bar, so the marks
    // cannot run out of the frame.
    const double share = std::clamp(target.hp / target.hp_max, 0.0, 1.0);
    // Half the health gives 24.5, which rounds to 25 marks. All 49 reach 4 + 48 * 2 = 100 pixels
    // into a frame 106 wide.
    const auto ticks = static_cast<int>(std::round(share * full_bar_ticks));
    for (int tick = 0; tick < ticks; ++tick) {
        graphics.sprite(spr_meter_tick2, 0,
                        frame_corner + first_tick_offset + Vec2{tick * tick_spacing, 0});
    }
}

}  // namespace

std::optional<RoomId> older_marked_room(std::string_view name) {
    // Six characters mean the older form, so "rm0808" is cut to "0808"; any other length goes to
    // the parser as it is. The view is a copy, and the caller's name is not changed.
    if (name.size() == older_name_length) name.remove_prefix(older_digits_at);
    return RoomId::parse(name);
}

void obj_map::create() {
    frame_speed = marker_speed;
    grid = read_grid(game(), game().progress.current_room.text());
    // The boss is looked for only here, so one that appears after the map was made does not bring
    // up the bar.
    if (auto* boss = game().first<obj_boss1>()) {
        boss_mode = true;
        boss_target = boss;
    }
    // In a view 320 wide the portrait stands at 100 and the bar's frame runs from 118 to 224.
    boss_bar_at = {game().view().width / 2.0 - bar_left_of_middle, bar_top};
}

void obj_map::draw_end() {
    const auto layer = graphics().draw_to(game().run.hudsurf);
    if (boss_mode) {
        const obj_boss1* boss = boss_target.get();
        // The bar shows the life of the boss's head, so both the boss and the head must still be
        // there.
        const par_hitpoints* target = boss ? boss->head.get() : nullptr;
        if (target) {
            draw_boss_bar(*this, *target);
            return;
        }
        boss_mode = false;  // The boss is gone: the map comes back.
    }
    draw_frame(graphics(), position(),
               position() + Vec2{small_map_size.width, small_map_size.height});
    const int last_frame = frame_count() - 1;
    // States are moved up by one, so state 0 shows frame 1. A state past the sprite's end shows
    // its last frame.
    draw_grid(*this, grid,
              [&](RoomState state) { return std::min(last_frame, static_cast<int>(state) + 1); });
}

void obj_bigmap::create() {
    frame_speed = marker_speed;
    grid = read_grid(game(), game().scene().name);
}

void obj_bigmap::room_start() {
    // Read again for each scene, so the marker follows the player when the map lives on from one
    // room to the next.
    grid = read_grid(game(), game().scene().name);
}

void obj_bigmap::draw_end() {
    const auto layer = graphics().draw_to(game().run.hudsurf);
    draw_frame(graphics(), position(), position() + Vec2{big_map_size.width, big_map_size.height});
    // Here a state is the frame itself, without the small map's shift by one, so the two sprites'
    // frames are not laid out alike.
    draw_grid(*this, grid, [](RoomState state) { return static_cast<int>(state); });
}

void add_older_maps(Catalogue& catalogue) {
    catalogue.object<obj_map, GameObject>("obj_map");
    catalogue.object<obj_bigmap, GameObject>("obj_bigmap");
}
