/*
 * Carries the player along a belt built from single cells, one pixel per tick. Each cell finds its
 * neighbours at room start and picks its sprite from them; later, the cell that carries the player
 * tells those neighbours to sit out a turn.
 */
#include <algorithm>

#include "player/services.h"
#include "sprites/world/platforms.h"
#include "world/wall.h"

namespace {

constexpr double belt_animation_speed = 0.2;
constexpr int dash_ticks_left_on_belt = 2;

/// One cell of a conveyor belt. It runs to the right unless it is mirrored.
struct obj_treadmill_part : obj_wall {
    Ref<obj_treadmill_part> t_l;
    Ref<obj_treadmill_part> t_r;
    bool skip = false;  ///< A neighbour has carried the player already.

    void create() override;
    void room_start() override;
    void tick() override;

    int dir() const { return sign(x_scale); }
    bool runs_with(const Ref<obj_treadmill_part>& other) const { return other->dir() == dir(); }
    SpriteId piece() const;
};

SpriteId obj_treadmill_part::piece() const {
    const SpriteId left_end = dir() > 0 ? spr_treadmill_tail : spr_treadmill_head;
    const SpriteId right_end = dir() > 0 ? spr_treadmill_head : spr_treadmill_tail;
    // The missing neighbours are ruled out first, because runs_with follows the reference. A lone
    // cell gets the left end, and a neighbour running the other way ends the belt just as a gap
    // does.
    if (!t_l) return left_end;
    if (!t_r) return right_end;
    if (!runs_with(t_l)) return left_end;
    if (!runs_with(t_r)) return right_end;
    const auto column = static_cast<int>(std::floor(x / cell_size));
    return column % 2 == 0 ? spr_treadmill_c : spr_treadmill_c_alt;
}

void obj_treadmill_part::create() {
    obj_wall::create();
    frame_speed = belt_animation_speed;
}

void obj_treadmill_part::room_start() {
    t_l = touching<obj_treadmill_part>(-1, 0);
    t_r = touching<obj_treadmill_part>(1, 0);
    sprite = piece();
}

void obj_treadmill_part::tick() {
    animate_actor();
    if (skip) {
        // The mark lasts for one turn of this cell, whether or not the player is on it.
        skip = false;
        return;
    }
    auto* player = game().first<obj_player>();
    if (!player || !overlaps(*player, 0, -1)) return;

    if (!player->blocked(dir(), 0)) player->x += dir();
    player_cut_dash(*player, dash_ticks_left_on_belt);
    // A player standing across two cells would otherwise be moved by both, at double speed. The
    // marks are set even when a wall kept the player in place.
    if (t_l) t_l->skip = true;
    if (t_r) t_r->skip = true;
}

}  // namespace

void add_conveyor(Catalogue& catalogue) {
    catalogue.object<obj_treadmill_part, obj_wall>("obj_treadmill_part");
}
