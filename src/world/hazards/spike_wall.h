#pragma once

#include "world/hazards/hazard.h"

struct obj_spikewall_collider : Hazard {};

/// The mouse's battering wall. It rolls to the right through the area, smashing all in its way, and
/// parks in the last screen. It stands in the row above the floor, and is ten cells tall.
struct obj_spikewall : ACTOR {
    bool is_active = false;
    int active_timer = 80;  ///< Ticks before it may set off.
    SpriteId mousesprite;   ///< "None" once the driver has left.
    Ref<obj_spikewall_collider> spikes;
    Voice rumble;  ///< Its engine, which grows louder as it gains on the player.

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// Puts it where the chase ends, for good.
    void park();
};
