/*
 * Registers the bosses' types with the game's catalogue, through one add function for each group
 * of them. The functions are declared here by hand, so no boss header is needed.
 */
#include "core/catalogue.h"

// Each declaration must match its definition in name and parameter, as add_crab does in crab.cpp;
// a slip shows only when the program is linked.
void add_crab(Catalogue& catalogue);
void add_crab_hazards(Catalogue& catalogue);
void add_gary_on_foot(Catalogue& catalogue);
void add_gary_pod(Catalogue& catalogue);
void add_guardian(Catalogue& catalogue);
void add_guardian_bullets(Catalogue& catalogue);
void add_hotboy(Catalogue& catalogue);
void add_hotboy_projectiles(Catalogue& catalogue);
void add_submarine_arena(Catalogue& catalogue);
void add_submarine_arms(Catalogue& catalogue);
void add_submarine_boss(Catalogue& catalogue);
void add_submarine_projectiles(Catalogue& catalogue);
void add_walker(Catalogue& catalogue);
void add_walker_head(Catalogue& catalogue);
void add_walker_limbs(Catalogue& catalogue);
void add_walker_projectiles(Catalogue& catalogue);
void add_vent_boss(Catalogue& catalogue);
void add_vent_railgun(Catalogue& catalogue);

// build_game runs this after add_enemies and before its check against the table, so a group has to
// be in this list to be there for that check.
void add_bosses(Catalogue& catalogue) {
    add_crab(catalogue);
    add_crab_hazards(catalogue);
    add_gary_on_foot(catalogue);
    add_gary_pod(catalogue);
    add_guardian(catalogue);
    add_guardian_bullets(catalogue);
    add_hotboy(catalogue);
    add_hotboy_projectiles(catalogue);
    add_submarine_arena(catalogue);
    add_submarine_arms(catalogue);
    add_submarine_boss(catalogue);
    add_submarine_projectiles(catalogue);
    add_walker(catalogue);
    add_walker_head(catalogue);
    add_walker_limbs(catalogue);
    add_walker_projectiles(catalogue);
    add_vent_boss(catalogue);
    add_vent_railgun(catalogue);
}
