#include "core/catalogue.h"

#include "core/actor.h"

void add_quest_driver(Catalogue& catalogue);

void add_core(Catalogue& catalogue) {
    catalogue.object<GameObject, Instance>("GameObject");
    catalogue.object<ACTOR, GameObject>("ACTOR");
    add_quest_driver(catalogue);
}
