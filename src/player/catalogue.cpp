/*
 * Registers the player's objects by calling one add function for each group. Those functions are
 * defined elsewhere, as add_blasts is beside the blasts, so a new group needs both a declaration
 * and a call here.
 */
#include "core/catalogue.h"

void add_blasts(Catalogue& catalogue);
void add_dash(Catalogue& catalogue);
void add_gun(Catalogue& catalogue);
void add_parked_suit(Catalogue& catalogue);
void add_player_object(Catalogue& catalogue);
void add_rocket(Catalogue& catalogue);
void add_shots(Catalogue& catalogue);
void add_submarine(Catalogue& catalogue);
void add_torpedo(Catalogue& catalogue);
void add_turret(Catalogue& catalogue);
void add_turret_shot(Catalogue& catalogue);

void add_player(Catalogue& catalogue) {
    add_blasts(catalogue);
    add_dash(catalogue);
    add_gun(catalogue);
    add_parked_suit(catalogue);
    add_player_object(catalogue);
    add_rocket(catalogue);
    add_shots(catalogue);
    add_submarine(catalogue);
    add_torpedo(catalogue);
    add_turret(catalogue);
    add_turret_shot(catalogue);
}
