/*
 * Creates the scripts' shared memory object on first request, invisible and persistent, and
 * returns that same object on later requests.
 */
#include "quests/scene_memory.h"

void obj_scene_memory::create() {
    persistent = true;
    visible = false;
    remove_if_duplicate();
}

obj_scene_memory& scene_memory(const obj_controller& quest) {
    auto* found = quest.game().first<obj_scene_memory>();
    return found ? *found : quest.game().create<obj_scene_memory>();
}

void add_scene_memory(Catalogue& catalogue) {
    catalogue.object<obj_scene_memory, GameObject>("obj_scene_memory");
}
