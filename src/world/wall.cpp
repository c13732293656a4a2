/*
 * Gives walls their defaults and struck ones their shake, and keeps a list of wall extents in
 * game.run. The list is filled on first use and again whenever the revision of obj_wall differs
 * from the one it was filled at.
 */
#include "world/wall.h"

#include <cstdint>

#include "sounds/world/ground.h"
#include "sprites/world/ground.h"

namespace {

constexpr double wall_depth = 5;

}  // namespace

struct WallExtents {
    std::uint64_t revision = 0;
    // Tells a list never filled from one filled at revision 0.
    bool known = false;
    std::vector<std::pair<obj_wall*, Box>> walls;
};

void WallShake::shake_wall(double amount) {
    constexpr double held_share = 0.75;
    constexpr int wobble_ticks = 15;
    // A new blow replaces what is left of the last one: 8 gives a hold of 6.
    shake = amount;
    shake_hold = held_share * amount;
    shake_timer = wobble_ticks;
}

void obj_wall::create() {
    depth = wall_depth;
    hitsound = snd_wall_hit;
}

const std::vector<std::pair<obj_wall*, Box>>& wall_extents(Game& game) {
    auto& kept = game.run.wall_extents;
    if (!kept) kept = std::make_shared<WallExtents>();
    const std::uint64_t revision = game.revision<obj_wall>();
    if (!kept->known || kept->revision != revision) {
        kept->walls.clear();
        for (obj_wall& wall : game.all<obj_wall>()) kept->walls.emplace_back(&wall, wall.extent());
        kept->revision = revision;
        kept->known = true;
    }
    // The next refill empties this same vector, so don't keep its iterators.
    return kept->walls;
}

obj_wall& create_hidden_wall(Game& game, Vec2 at) {
    auto& wall = game.create<obj_wall>(at);
    wall.visible = false;
    return wall;
}

void add_wall(Catalogue& catalogue) {
    catalogue.object<obj_wall, ACTOR>("obj_wall").culled = true;
    catalogue.object<obj_wall3, obj_wall>("obj_wall3").culled = true;
    catalogue.object<obj_lab_lid, obj_wall>("obj_lab_lid").culled = true;
}
