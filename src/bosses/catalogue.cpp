#include "core/catalogue.h"

void add_bosses(Catalogue& /*catalogue*/) {}
