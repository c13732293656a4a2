#include "core/catalogue.h"

void add_hud(Catalogue& /*catalogue*/) {}
