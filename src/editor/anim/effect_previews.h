#pragma once

#include "core/game.h"

/// What an effect number looks like, played on the animation editor's stage: "obj_fxN_test",
/// when there is one for that number.
void start_effect_preview(Game& game, int effect, Vec2 stage_origin);
