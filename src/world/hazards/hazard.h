#pragma once

#include "enemies/services.h"

/// What hurts on touch and shrugs off every hit: it never runs a stun, nor shows one. Not a family
/// of its own: enter its heirs as children of `obj_enemy`.
struct Hazard : obj_enemy {
    void tick() override {}
    void draw() override { draw_self_actor(); }
};
