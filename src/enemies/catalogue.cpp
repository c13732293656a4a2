/*
 * Gathers the registration of enemy types behind one call, add_enemies, which hands the same
 * catalogue to one function per enemy or group. The functions are declared here by hand, so a
 * wrong signature shows up only when the program is linked.
 */
#include "core/catalogue.h"

void add_armoured_driller(Catalogue& catalogue);
void add_bomb(Catalogue& catalogue);
void add_carrybot(Catalogue& catalogue);
void add_dilla(Catalogue& catalogue);
void add_driller(Catalogue& catalogue);
void add_drone(Catalogue& catalogue);
void add_enemy_family(Catalogue& catalogue);
void add_flamebot(Catalogue& catalogue);
void add_frog(Catalogue& catalogue);
void add_grass(Catalogue& catalogue);
void add_grenadier(Catalogue& catalogue);
void add_helijumper(Catalogue& catalogue);
void add_hive(Catalogue& catalogue);
void add_homing_rocket(Catalogue& catalogue);
void add_missilecopter(Catalogue& catalogue);
void add_pufferfish_spike(Catalogue& catalogue);
void add_punchbot(Catalogue& catalogue);
void add_room_control(Catalogue& catalogue);
void add_splosion(Catalogue& catalogue);
void add_trashcan(Catalogue& catalogue);
void add_water_enemy(Catalogue& catalogue);

// A new enemy needs both a declaration above and a call here. The order is alphabetical, not base
// first: add_carrybot names obj_enemy as a base before add_enemy_family registers it.
void add_enemies(Catalogue& catalogue) {
    add_armoured_driller(catalogue);
    add_bomb(catalogue);
    add_carrybot(catalogue);
    add_dilla(catalogue);
    add_driller(catalogue);
    add_drone(catalogue);
    add_enemy_family(catalogue);
    add_flamebot(catalogue);
    add_frog(catalogue);
    add_grass(catalogue);
    add_grenadier(catalogue);
    add_helijumper(catalogue);
    add_hive(catalogue);
    add_homing_rocket(catalogue);
    add_missilecopter(catalogue);
    add_pufferfish_spike(catalogue);
    add_punchbot(catalogue);
    add_room_control(catalogue);
    add_splosion(catalogue);
    add_trashcan(catalogue);
    add_water_enemy(catalogue);
}
