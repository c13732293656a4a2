#include "core/catalogue.h"

void add_enemy_family(Catalogue& catalogue);
void add_frog(Catalogue& catalogue);
void add_homing_rocket(Catalogue& catalogue);
void add_pufferfish_spike(Catalogue& catalogue);
void add_room_control(Catalogue& catalogue);
void add_splosion(Catalogue& catalogue);

void add_enemies(Catalogue& catalogue) {
    add_enemy_family(catalogue);
    add_frog(catalogue);
    add_homing_rocket(catalogue);
    add_pufferfish_spike(catalogue);
    add_room_control(catalogue);
    add_splosion(catalogue);
}
