#include "core/catalogue.h"

void add_world(Catalogue& /*catalogue*/) {}
