/*
 * Enters the bridge link in the catalogue with ACTOR as its parent.
 */
#include "world/bridge.h"

void add_bridge(Catalogue& catalogue) {
    catalogue.object<obj_bridgenode, ACTOR>("obj_bridgenode");
}
