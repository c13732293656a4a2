#pragma once

#include "core/actor.h"

/// The base of a prop that can stand as a smoking wreck.
struct SmokingProp : ACTOR {
    int smoke_timer = 15;
    int smoke_timer_max = 15;
};

/// A state routine: one sure puff of steam each time the timer runs out, and a few by chance.
void scr_plr_smoking(SmokingProp& wreck);
