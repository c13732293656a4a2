// What rooms are built of beside their tiles: plain walls, the bricks that blasts break, and the
// scenery that lines them. None of it does anything of its own; each piece is a type of its own so
// that maps and the level editor can name it.

#include <array>
#include <string_view>

#include "sprites/world/breakable.h"
#include "world/breakable/rock.h"
#include "world/wall.h"

namespace {

using namespace std::string_view_literals;

/// Scenery lies behind the player and the walls it hangs on.
constexpr double scenery_depth = 10;

/// None of them draws outside its sprite.
constexpr bool culled = true;

constexpr std::array plain_walls{
    "obj_bricks"sv,        "obj_bricks_top_left"sv,
    "obj_bricks_top"sv,    "obj_bricks_top_right"sv,
    "obj_bricks_left"sv,   "obj_bricks_centre"sv,
    "obj_bricks_right"sv,  "obj_bricks_bottom_left"sv,
    "obj_bricks_bottom"sv, "obj_bricks_bottom_right"sv,
    "obj_blocks"sv,        "obj_blocks_top_left"sv,
    "obj_blocks_top"sv,    "obj_blocks_top_right"sv,
    "obj_blocks_left"sv,   "obj_blocks_centre"sv,
    "obj_blocks_right"sv,  "obj_blocks_bottom_left"sv,
    "obj_blocks_bottom"sv, "obj_blocks_bottom_right"sv,
    "obj_plates"sv,        "obj_plates_top_left"sv,
    "obj_plates_top"sv,    "obj_plates_top_right"sv,
    "obj_plates_left"sv,   "obj_plates_centre"sv,
    "obj_plates_right"sv,  "obj_plates_bottom_left"sv,
    "obj_plates_bottom"sv, "obj_plates_bottom_right"sv,
    "obj_bricks_ledge"sv,  "obj_bricks_reversed"sv,
    "obj_blocks_pillar"sv, "obj_plates_grille"sv,
    "obj_drain_grate"sv,   "obj_half_wall"sv,
    "obj_moss_top"sv,      "obj_earth"sv,
    "obj_roots"sv,         "obj_plates_bevel"sv,
};

constexpr std::array cracked_walls{
    "obj_bricks_cracked"sv,
    "obj_blocks_cracked"sv,
    "obj_plates_cracked"sv,
};

constexpr std::array scenery{
    "obj_drainpipe"sv,       "obj_drainpipe_top"sv,    "obj_drainpipe_bend"sv,
    "obj_drainpipe_spout"sv, "obj_drainpipe_across"sv, "obj_drainpipe_joint"sv,
    "obj_cat_totem"sv,       "obj_fungus"sv,           "obj_moss_under"sv,
    "obj_vines"sv,           "obj_lab_monitor"sv,      "obj_lab_canister"sv,
    "obj_lab_flasks"sv,      "obj_lab_cables"sv,
};

/// One piece of plain wall. Its sprite, from the table, gives its look and its shape.
template <std::size_t Piece>
struct PlainWall : obj_wall {};

/// Bricks that break like rock, into pieces of masonry.
template <std::size_t Piece>
struct CrackedWall : obj_wall2 {
    void create() override {
        obj_wall2::create();
        particlesprite = spr_masonry_parts;
    }
};

template <std::size_t Piece>
struct Scenery : ACTOR {
    void create() override { depth = scenery_depth; }
};

}  // namespace

void add_masonry(Catalogue& catalogue) {
    catalogue.pieces<PlainWall, obj_wall>(plain_walls, culled);
    catalogue.pieces<CrackedWall, obj_wall2>(cracked_walls, culled);
    catalogue.pieces<Scenery, ACTOR>(scenery, culled);
}
