#pragma once

#include "enemies/behaviour.h"

/// A flying hoist. It cruises from wall to wall, lets its load go over the player, and in time
/// winches out another.
struct obj_carrybot : MovingEnemy {
    Kind holdingObject;
    SpriteId holdingSprite;
    bool hasObject = true;
    Ref<Instance> dropped_obj;
    int regen_timer = 0;
    int sin_timer = 0;
    EngineSound flying_audio;

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// From now on its load is of this type, and looks like it.
    void carry(Kind load);
};

/// Passes for an extractor fan, until it unfolds into a carrybot.
struct obj_carrybot_fan : obj_enemy {
    bool creating = false;
    bool pause_creation = false;
    std::optional<Kind> override_carryobj;  ///< What its carrybot carries instead of bombs.
    int create_timer = 0;
    double y_target = 0;
    double y_move_amt = 0;
    bool playedsound = false;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override { draw_self_actor(); }
};
