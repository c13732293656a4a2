#pragma once

// What the quests offer to the folders before them: the scripts that objects start or test for.

#include "core/quest.h"

/// The suit's first scene. The station that seats the cat leaves control with it.
extern const Script qu_001;

// ---- A pickup's scene. The pickup has already granted its item ----

extern const Script qu_bigshot;
extern const Script qu_cooler;
extern const Script qu_dash;
extern const Script qu_decoder;
extern const Script qu_doublejump;
extern const Script qu_health;
extern const Script qu_rocket;
extern const Script qu_vhs0;
