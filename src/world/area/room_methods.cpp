/*
 * Remembers which placed objects were destroyed, and holds others back until a door trigger
 * reports. cut_this and trigger_create_upon each leave behind a watcher instance, which checks its
 * condition from its own step and removes itself when done. The cut-list watchers share
 * progress.cutlist with in_cutlist: they append a uid, and a later cut_this that finds it there
 * removes the object at once.
 */
#include "world/area/room_methods.h"

#include <algorithm>

#include "world/breakable/glass_tube.h"
#include "world/services.h"

namespace {

/// Holds an instance back until its trigger reports.
struct obj_event_trigger : GameObject {
    Ref<GameObject> parent_id;
    DoorTrigger trigger = scr_door_trigger_eny_all;
    bool flag = false;
    bool override_enemy_destroy = false;

    void end_step() override {
        // The flag latches, so a report that comes before parent_id is set is not lost.
        if (trigger && trigger(game(), override_enemy_destroy)) flag = true;
        if (!flag || !parent_id.was_set()) return;
        if (parent_id) parent_id->activate();
        remove();
    }
};

/// What the builder clears away as a room slides in is recorded only once the slide is over.
void record_when_settled(GameObject& watcher, Uid uid) {
    // The watcher stays alive here, so its next begin step tries again.
    if (screen_is_changing(watcher.game())) return;
    watcher.game().progress.cutlist.push_back(uid);
    watcher.remove();
}

void do_nothing(GameObject& /*placed*/) {}

}  // namespace

void obj_cutlist_adder::begin_step() {
    if (cutlist_id.gone()) record_when_settled(*this, cutlist_uid);
}

void obj_labtube_adder::begin_step() {
    if (cutlist_id.gone()) {
        // A tube that is gone altogether leaves nothing to record. Only one still standing at its
        // broken frame counts.
        remove();
    } else if (cutlist_id && same(cutlist_id->iindex, GlassTube::broken_frame)) {
        record_when_settled(*this, cutlist_uid);
    }
}

bool in_cutlist(const GameObject& placed) {
    const std::vector<Uid>& cutlist = placed.game().progress.cutlist;
    return placed.uid && std::ranges::find(cutlist, *placed.uid) != cutlist.end();
}

bool cut_this(GameObject& placed) {
    // Only what a map placed can be known again.
    if (placed.record_for_dump("cut_this") || !placed.uid) return false;
    if (in_cutlist(placed)) {
        placed.remove_quietly();
        return true;
    }
    auto& watcher = placed.spawn<obj_cutlist_adder>();
    watcher.cutlist_id = placed;
    watcher.cutlist_uid = *placed.uid;
    return false;
}

void trigger_create_upon(GameObject& placed) {
    if (placed.record_for_dump("trigger_create_upon")) return;
    placed.visible = false;
    placed.spawn<obj_event_trigger>().parent_id = placed;
    // The watcher is an instance of its own, so it can go on checking and wake the object later.
    placed.deactivate();
}

void add_room_methods(Catalogue& catalogue) {
    catalogue.object<obj_cutlist_adder, GameObject>("obj_cutlist_adder");
    catalogue.object<obj_event_trigger, GameObject>("obj_event_trigger");
    catalogue.object<obj_labtube_adder, GameObject>("obj_labtube_adder");

    catalogue.method("create_upon_room_clear", do_nothing);
    // The wrapper drops the result, which matters only to code that calls cut_this directly.
    catalogue.method<GameObject>("cut_this", [](GameObject& placed) { cut_this(placed); });
    catalogue.method("scr_none", do_nothing);
    catalogue.method("trigger_create_upon", trigger_create_upon);
}
