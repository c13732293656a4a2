/*
 * Adds unseen copies of liquid and wall cells one cell beyond the area's edge. Both passes measure
 * each cell against the outer line of all four sides and fill the cell outward of it only if none
 * of its kind is there. The room builder fills liquids before the rooms start and walls
 * afterwards.
 */
#include "world/area/edge_fill.h"

#include <vector>

#include "world/liquid.h"
#include "world/map/room_ids.h"
#include "world/wall.h"

namespace {

constexpr std::array fill_order{Side::left, Side::right, Side::up, Side::down};

/// How far a position lies beyond the line that marks off the area's outermost cells on a side.
double past_outer_line(const obj_camera& limits, Vec2 at, Side side) {
    // Results are positive beyond the line, 0 on it and negative inside. Liquids are carried on
    // from 0 upward, walls only above 0.
    constexpr double near_inset = view_margin + cell_size;
    constexpr double far_inset = 10;
    switch (side) {
        case Side::left: return limits.xmin + near_inset - at.x;
        case Side::right: return at.x - (limits.xmax + screen_width - far_inset);
        case Side::up: return limits.ymin + near_inset - at.y;
        case Side::down: return at.y - (limits.ymax + screen_height - far_inset);
    }
    return 0;
}

template <class T>
void fill_if_empty(Game& game, Vec2 at, const T& source) {
    if (!game.at_point<T>(at, &source)) game.create<T>(at).visible = false;
}

bool ends_run(const obj_wall& wall, Vec2 outward) {
    // Swapping the parts turns an outward step of (8, 0) into (0, 8), along the edge. The sign is
    // no matter, as both neighbours are looked at.
    const Vec2 sideways{outward.y, outward.x};
    const auto wall_at = [&](Vec2 at) { return wall.game().at_point<obj_wall>(at, &wall); };
    // Of three walls in a row along the edge, the outer two end the run and the middle one does
    // not.
    return !wall_at(wall.position() - sideways) || !wall_at(wall.position() + sideways);
}

}  // namespace

void fill_liquid_edges(Game& game, const obj_camera& limits) {
    for (const auto& liquid : game.all<obj_lavatop>()) {
        if (!liquid.extends_past_edge) continue;
        for (const Side side : fill_order) {
            if (past_outer_line(limits, liquid.position(), side) < 0) continue;
            fill_if_empty(game, liquid.position() + toward(side) * cell_size, liquid);
        }
    }
}

void fill_wall_edges(Game& game, const obj_camera& limits) {
    std::vector<obj_wall*> set_aside;
    for (auto& wall : game.all<obj_wall>()) {
        if (!wall.extends_past_edge) set_aside.push_back(&wall);
    }
    // Collected first and deactivated afterwards, so the set is not changed while it is being
    // walked. While set aside, these walls are not carried on and do not count as neighbours.
    for (obj_wall* wall : set_aside) wall->deactivate();

    for (const auto& wall : game.all<obj_wall>()) {
        for (const Side side : fill_order) {
            if (past_outer_line(limits, wall.position(), side) <= 0) continue;
            const Vec2 outward = toward(side) * cell_size;
            if (ends_run(wall, outward)) fill_if_empty(game, wall.position() + outward, wall);
        }
    }

    for (obj_wall* wall : set_aside) wall->activate();
}
