#pragma once

// The submarine's arena: the screen opened up for the fight, and closed again after it.

#include <optional>
#include <vector>

#include "core/life_bar.h"
#include "world/wall.h"

/// What the submarine leaves: it starts the scene after the fight, and the teardown blows it up.
struct obj_boss2_sub_dummy : ACTOR {
    int explosion_counter = 10;  ///< Explosions left.

    void create() override;
};

/// Takes the screen's inner walls and its blast door away, rings the screen with walls just outside
/// its edges, shows the boss piece by piece and fills its life bar. After the fight it blows up
/// what is left of the boss and puts every wall back.
struct work_boss2_remove_walls : par_hitpoints {
    enum class Phase { clearing, wall_ring, reveal, bar_fill, fight, teardown, restore };

    /// A point that scans for walls, row by row from the middle outward.
    struct Cursor {
        Vec2 at;
        double row_step;  ///< -8 upward, 8 downward.
        double last_row;
    };

    /// A wall that was taken away, or left in place in another look.
    struct Taken {
        Ref<obj_wall> wall;
        std::optional<SpriteId> old_sprite;
    };

    Phase state = Phase::clearing;
    int timer = 6;
    int timerstart = 6;
    Cursor upper{{8, 72}, -8, 0};
    Cursor lower{{8, 120}, 8, 192};
    std::vector<Taken> instances;
    int instances_cur = 0;  ///< The next wall to put back.
    std::vector<Ref<obj_wall>> sidewalls;
    std::vector<Ref<ACTOR>> shootdoors;
    double hp_target = 0;

    void create() override;
    void tick() override;
    void on_remove() override;
};
