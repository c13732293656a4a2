#include "core/catalogue.h"

void add_bridge(Catalogue& catalogue);

void add_world(Catalogue& catalogue) {
    add_bridge(catalogue);
}
