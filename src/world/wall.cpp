#include "world/wall.h"

#include "sounds/world/ground.h"
#include "sprites/world/ground.h"

namespace {

constexpr double wall_depth = 5;

}  // namespace

void WallShake::shake_wall(double amount) {
    constexpr double held_share = 0.75;
    constexpr int wobble_ticks = 15;
    shake = amount;
    shake_hold = held_share * amount;
    shake_timer = wobble_ticks;
}

void obj_wall::create() {
    depth = wall_depth;
    hitsound = snd_wall_hit;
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
