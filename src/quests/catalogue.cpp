#include "core/catalogue.h"

void add_crash(Catalogue& catalogue);
void add_found_suit(Catalogue& catalogue);
void add_item_scenes(Catalogue& catalogue);
void add_save_lesson(Catalogue& catalogue);
void add_water_lesson(Catalogue& catalogue);

void add_quests(Catalogue& catalogue) {
    add_crash(catalogue);
    add_found_suit(catalogue);
    add_item_scenes(catalogue);
    add_save_lesson(catalogue);
    add_water_lesson(catalogue);
}
