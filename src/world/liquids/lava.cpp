#include "world/liquids/lava.h"

#include <cmath>

#include "player/services.h"
#include "sprites/world/liquids.h"
#include "world/area/room_methods.h"
#include "world/breakable/rock.h"
#include "world/services.h"

namespace {

constexpr double lava_depth = -10;
constexpr double churn_speed = 0.1;

void make_molten(obj_lavatop& cell) {
    cell.water = false;
    cell.extends_past_edge = false;
    cell.depth = lava_depth;
}

/// Neighbours along that coordinate are a frame apart.
void start_churning(obj_lavatop& cell, double coordinate) {
    cell.frame_speed = churn_speed;
    cell.iindex = wrap(std::trunc(coordinate / cell_size), 0, cell.frame_count());
}

/// A cell under lava is the pool's body; one with no lava beside or under it either wells up from
/// the floor on its own, as a mound the height of the cell that burns.
platform::SpriteId molten_sprite(const obj_hotlava& cell) {
    if (cell.touching<obj_hotlava>(0, -1)) return spr_hotlava_fill;
    const bool alone = !cell.touching<obj_hotlava>(-1, 0) && !cell.touching<obj_hotlava>(1, 0) &&
                       !cell.touching<obj_hotlava>(0, 1);
    return alone ? spr_hotlava_mound : spr_hotlava_top;
}

/// The rock takes over the cell's uid, so that once it is broken it stays away.
void turn_to_rock(obj_lavatop& cell) {
    auto& rock = cell.spawn<obj_wall2>();
    rock.uid = cell.uid;
    cut_this(rock);
    cell.remove();
}

}  // namespace

bool lava_is_cooled_here(const Game& game) {
    return game.progress.lava_cooled && current_map(game) == maps::kilns;
}

void obj_hotlava::create() {
    obj_lavatop::create();
    make_molten(*this);
}

void obj_hotlava::room_start() {
    if (!lava_is_cooled_here(game())) {
        sprite = molten_sprite(*this);
        start_churning(*this, x);
        game().run.hot_room = true;
    } else if (touching<obj_player>()) {
        remove();  // Its rock would entomb the player. It is back on the next visit.
    } else {
        turn_to_rock(*this);
    }
}

void obj_hotlava_flow::create() {
    obj_lavatop::create();
    make_molten(*this);
}

void obj_hotlava_flow::room_start() {
    if (fromsource) return;
    if (lava_is_cooled_here(game())) return turn_to_rock(*this);
    if (!game().at_point<obj_hotlava_flow>({x, y + cell_size})) sprite = spr_lavaflow_splashflow;
    start_churning(*this, y);
}

void obj_hotlava_flow::draw() {
    if (same(y_scale, 1)) return draw_self_actor();
    const Rect poured{0, 0, cell_size, platform::to_pixel(cell_size * y_scale)};
    graphics().sprite_part(sprite, iindex, poured, {x - cell_size / 2.0, y - cell_size / 2.0});
}

void add_lava(Catalogue& catalogue) {
    catalogue.object<obj_hotlava, obj_lavatop>("obj_hotlava").culled = true;
    catalogue.object<obj_hotlava_flow, obj_lavatop>("obj_hotlava_flow");
}
