#include "enemies/water_enemy.h"

#include "enemies/services.h"

void restart_water_enemies(Game& game) {
    for (auto& enemy : game.all<obj_water_enemy>()) enemy.room_start();
}

void add_water_enemy(Catalogue& catalogue) {
    catalogue.object<obj_water_enemy, obj_enemy>("obj_water_enemy");
}
