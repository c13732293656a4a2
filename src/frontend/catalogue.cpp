#include "core/catalogue.h"

void add_frontend(Catalogue& /*catalogue*/) {}
