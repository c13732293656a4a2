#pragma once

// What the crab arms its pool and its claws with: flame blocks that it switches on, which warn and
// then burn until it dies; vertical lava beams from a claw to the top of the screen, which turn
// the walls in their way to breakable rock; the glow of a charging claw; and a flamethrower held
// up on a claw. Everything that rides a claw goes on the first tick that the claw is gone.

#include "enemies/enemy.h"
#include "world/wall.h"

/// A solid block of the arena that the crab lights: it blinks ever faster, then burns for good.
struct obj_timed_flameblock : obj_wall {
    bool active = false;
    bool flaming = false;
    Ref<ACTOR> flameobj;
    int tick_timer = 180;
    int tick_timer_max = 180;
    int tick_timer_mod_value = 19;
    bool makesound = false;  ///< Only the room's first block sounds its warnings.

    void create() override;
    void tick() override;
    void draw() override;
};

/// Keeps a flame burning on a lit block, each a little out of step with its neighbours.
struct obj_boss3_flamegenerator : ACTOR {
    Ref<ACTOR> flamm;
    int timer = 0;
    int timer_max = 20;

    void create() override;
    void tick() override;
};

/// A column of lava from the top of the screen down to a claw. Its `y_scale` is its length in
/// cells.
struct obj_hotlava_flow_beam_v : obj_enemy {
    Ref<ACTOR> par;
    Voice flowsound;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
    void on_remove() override;
};

struct obj_boss3_clawcharge : ACTOR {
    Ref<ACTOR> par;
    double xoff = 0;
    double yoff = 0;

    void create() override;
    void tick() override;
    void on_remove() override;
};

/// A flamethrower held upward on a claw, swaying as it sprays.
struct obj_boss3_flamethrow_up : ACTOR {
    Ref<ACTOR> par;
    double xoff = 0;
    double yoff = -8;
    int timer = 110;  ///< Ticks left to burn.
    double mag = 20;  ///< Of its sway, in degrees.

    void create() override;
    void tick() override;
};

void process_activate_flameblocks(Game& game);
void process_deactivate_flameblocks(Game& game);
/// A beam hanging from a claw, sized at once.
obj_hotlava_flow_beam_v& create_lava_beam(ACTOR& claw);
/// A flamethrower riding a claw, 10 px over it.
obj_boss3_flamethrow_up& create_flamethrower(ACTOR& claw, double facing);
