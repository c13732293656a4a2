#include "core/catalogue.h"

void add_enemies(Catalogue& /*catalogue*/) {}
