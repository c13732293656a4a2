/*
 * Puts the registration of the front end's objects behind one call, `add_frontend`, which passes
 * the same catalogue to each function in turn. The functions are declared by hand here, so a new
 * one needs both a declaration and a call below.
 */
#include "core/catalogue.h"

void add_attract_mode(Catalogue& catalogue);
void add_key_binding(Catalogue& catalogue);
void add_logos(Catalogue& catalogue);
void add_menu_cat(Catalogue& catalogue);
void add_name_entry(Catalogue& catalogue);
void add_older_driver(Catalogue& catalogue);
void add_older_hud(Catalogue& catalogue);
void add_older_maps(Catalogue& catalogue);
void add_pause_menu(Catalogue& catalogue);
void add_scenario_picker(Catalogue& catalogue);
void add_screen_freeze(Catalogue& catalogue);
void add_title_manager(Catalogue& catalogue);
void add_title_menu(Catalogue& catalogue);
void add_title_options(Catalogue& catalogue);
void add_title_props(Catalogue& catalogue);

// A function that is declared but not called still builds, and its objects are then missing from
// the catalogue. The calls differ in order from the declarations: `add_name_entry` follows
// `add_title_menu`.
void add_frontend(Catalogue& catalogue) {
    add_attract_mode(catalogue);
    add_key_binding(catalogue);
    add_logos(catalogue);
    add_menu_cat(catalogue);
    add_older_driver(catalogue);
    add_older_hud(catalogue);
    add_older_maps(catalogue);
    add_pause_menu(catalogue);
    add_scenario_picker(catalogue);
    add_screen_freeze(catalogue);
    add_title_manager(catalogue);
    add_title_menu(catalogue);
    add_name_entry(catalogue);
    add_title_options(catalogue);
    add_title_props(catalogue);
}
