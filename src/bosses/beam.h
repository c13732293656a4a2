#pragma once

#include "core/base.h"

/// Where a sweeping beam's end comes to rest: pulled back toward the beam's source, two pixels at a
/// time, first until it lies inside the box across, then down or up, and never back past the
/// source of a beam of that reach.
Vec2 pull_beam_end(Vec2 end, Vec2 source, const Box& inside, double reach);
