#pragma once

#include "core/quest.h"
#include "world/breakable/glass_tube.h"

/// What a scene keeps beyond one step: its counters, and the figures it moves. Figures are held by
/// Ref, so that a step sees one that has gone instead of reading it. It lives beside the quest
/// driver, as long as play does; each scene sets what it uses at its start.
struct obj_scene_memory : GameObject {
    // The lab shaft's wave fight.
    int obj_counter = 0;  ///< Waves sent so far.
    int step_timer = 0;   ///< Ticks before the step looks again.

    // The last scenes.
    Ref<obj_lab_tube> tubeleft;   ///< The lab tube furthest left.
    Ref<obj_lab_tube> tuberight;  ///< The other one.
    Ref<ACTOR> inst_suit;         ///< The empty suit, once the fight is won.
    Ref<ACTOR> inst_cat;

    void create() override;
};

/// Made on first use.
obj_scene_memory& scene_memory(const obj_controller& quest);
