#include "core/catalogue.h"

void add_pause_menu(Catalogue& catalogue);

void add_frontend(Catalogue& catalogue) {
    add_pause_menu(catalogue);
}
