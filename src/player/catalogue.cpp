#include "core/catalogue.h"

void add_player(Catalogue& /*catalogue*/) {}
