#include "core/catalogue.h"

void add_quests(Catalogue& /*catalogue*/) {}
