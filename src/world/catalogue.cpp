/*
 * Enters the world's object types in the catalogue by calling one add function after another. The
 * functions are declared here by hand, without their headers, so each parameter list must match
 * its definition or the link fails. A new one needs both a declaration and a call; without the
 * call it still compiles, but its types are not entered from here.
 */
#include "core/catalogue.h"

void add_area_sound(Catalogue& catalogue);
void add_blast_door(Catalogue& catalogue);
void add_bridge(Catalogue& catalogue);
void add_consoles(Catalogue& catalogue);
void add_elevator(Catalogue& catalogue);
void add_grenade(Catalogue& catalogue);
void add_liquid(Catalogue& catalogue);
void add_lock_door(Catalogue& catalogue);
void add_map_manager(Catalogue& catalogue);
void add_older_doors(Catalogue& catalogue);
void add_pickups(Catalogue& catalogue);
void add_room_methods(Catalogue& catalogue);
void add_save_station(Catalogue& catalogue);
void add_screen_change(Catalogue& catalogue);
void add_switch_strip(Catalogue& catalogue);
void add_tiles(Catalogue& catalogue);
void add_track(Catalogue& catalogue);
void add_treadmill(Catalogue& catalogue);
void add_wall(Catalogue& catalogue);

// add_blast_door and add_lock_door name obj_wall as a parent before add_wall is called.
void add_world(Catalogue& catalogue) {
    add_area_sound(catalogue);
    add_blast_door(catalogue);
    add_bridge(catalogue);
    add_consoles(catalogue);
    add_elevator(catalogue);
    add_grenade(catalogue);
    add_liquid(catalogue);
    add_lock_door(catalogue);
    add_map_manager(catalogue);
    add_older_doors(catalogue);
    add_pickups(catalogue);
    add_room_methods(catalogue);
    add_save_station(catalogue);
    add_screen_change(catalogue);
    add_switch_strip(catalogue);
    add_tiles(catalogue);
    add_track(catalogue);
    add_treadmill(catalogue);
    add_wall(catalogue);
}
