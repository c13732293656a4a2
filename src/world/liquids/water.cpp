/*
 * Takes water away either all at once or row by row from the top, down to a marker row chosen by
 * `water_level`. Both ways finish by removing the vacant subs left dry and restarting the water
 * enemies, which has to follow the removal. Staged cells read the same level and remove themselves
 * as they are created.
 */
#include "world/liquids/water.h"

#include "core/camera.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sprites/world/liquids.h"

namespace {

// The stepwise drain looks this many cells past the camera's limits: a screen and a margin.
constexpr int extra_columns = 24;
constexpr int extra_rows = 17;

bool lies_under_liquid(const obj_lavatop& cell) {
    return cell.game().at_point<obj_lavatop>({cell.x, cell.y - cell_size}) != nullptr;
}

/// Water that is there only until a number of pumps have run.
template <int gone_at_level>
struct StagedWater : obj_lavatop {
    void create() override {
        obj_lavatop::create();
        // With a stage of 2, the cell stays at levels 0 and 1 and goes from 2 upwards.
        if (game().progress.water_level >= gone_at_level) remove();
    }

    void room_start() override {
        if (!lies_under_liquid(*this)) sprite = spr_water_surface;
    }
};

using obj_water_lv1 = StagedWater<1>;
using obj_water_lv2 = StagedWater<2>;

void strand_what_floated(Game& game) {
    for (auto& sub : game.all<obj_vacant_sub>()) {
        if (!sub.touches_water()) sub.remove();
    }
    restart_water_enemies(game);
}

/// True when a marker lies under the row.
bool drain_row(Game& game, Vec2 start, int columns) {
    bool marked = false;
    for (int column = 0; column < columns; ++column) {
        const Vec2 point = start + Vec2(column * cell_size, 0);
        // Looks one row ahead, so a marker row is noticed while it is still whole and before its
        // own turn to be drained.
        marked = marked || game.at_point<obj_lavacen>(point + Vec2{0, cell_size});
        while (auto* cell = game.at_point<obj_lavatop>(point)) cell->remove();
    }
    return marked;
}

void sink_covered_markers(Game& game) {
    for (auto& marker : game.all<obj_lavacen>()) {
        // Markers deeper than the stopping row still have liquid above them, so they must not go
        // on looking like a surface.
        if (!lies_under_liquid(marker)) continue;
        marker.spawn<obj_lavadeep>().uid = marker.uid;
        marker.remove();
    }
}

}  // namespace

void process_drain_water(Game& game) {
    game.remove_all<obj_lavatop>();
    strand_what_floated(game);
}

void process_drain_water_segmented(Game& game) {
    const auto* limits = game.first<obj_camera>();
    if (!limits) return;
    const int columns = static_cast<int>(limits->xmax - limits->xmin) / cell_size + extra_columns;
    const int rows = static_cast<int>(limits->ymax - limits->ymin) / cell_size + extra_rows;

    int markers = 0;
    // At level 0 it stops after the row just above the first markers, which become the new
    // surface. At level 1 that marker row is drained too, and it stops above the second.
    for (int row = 0; row < rows && markers <= game.progress.water_level; ++row) {
        const Vec2 start{limits->xmin, limits->ymin + (row - 0.5) * cell_size};
        if (drain_row(game, start, columns)) ++markers;
    }
    sink_covered_markers(game);
    strand_what_floated(game);
}

void add_water(Catalogue& catalogue) {
    catalogue.object<obj_lavacen, obj_lavatop>("obj_lavacen").culled = true;
    catalogue.object<obj_lavadeep, obj_lavatop>("obj_lavadeep").culled = true;
    catalogue.object<obj_pool_edge_left, obj_lavacen>("obj_pool_edge_left").culled = true;
    catalogue.object<obj_pool_edge_right, obj_lavacen>("obj_pool_edge_right").culled = true;
    catalogue.object<obj_water_lv1, obj_lavatop>("obj_water_lv1").culled = true;
    catalogue.object<obj_water_lv2, obj_lavatop>("obj_water_lv2").culled = true;
}
