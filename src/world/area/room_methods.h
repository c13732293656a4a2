#pragma once

// The room methods that suit any object, and the watchers that they leave. A method meant for one
// type stands beside that type.

#include "core/actor.h"

/// Enters a uid in the cut list once its instance is gone.
struct obj_cutlist_adder : GameObject {
    Ref<GameObject> cutlist_id;
    Uid cutlist_uid = 0;

    void begin_step() override;
};

/// The same for a glass tube, which stays when it breaks.
struct obj_labtube_adder : GameObject {
    Ref<ACTOR> cutlist_id;
    Uid cutlist_uid = 0;

    void begin_step() override;
};

/// Whether the instance was removed for good on an earlier visit.
bool in_cutlist(const GameObject& placed);

/// Keeps an instance away for good once it has been destroyed. True when it removed it just now.
bool cut_this(GameObject& placed);
/// Hides an instance and sets it aside until the room is cleared.
void trigger_create_upon(GameObject& placed);
