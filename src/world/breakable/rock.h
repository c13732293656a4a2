#pragma once

#include "world/wall.h"

/// The family of solids that blasts break.
struct obj_wall2 : obj_wall {
    SpriteId particlesprite;  ///< Each frame is one piece of its debris.

    void create() override;
    void room_start() override;
    void on_remove() override;

protected:
    /// The sound, dust and pieces of a removal that is not quiet.
    virtual void break_apart();
    /// Puffs that spread further the more there are. They keep their own depth unless given one.
    void burst_dust(int puffs, std::optional<double> puff_depth = {}) const;
};
