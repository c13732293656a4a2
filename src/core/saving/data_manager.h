#pragma once

#include "core/actor.h"

/// Finishes each save and load when the disk has done its share. It outlives every scene.
struct DATA_MANAGER : GameObject, Manager {
    void create() override;
    void step() override;
    void file_completed(const platform::FileCompletion& completion) override;

    /// A small disk in the corner.
    void draw_icon() const;
};
