#pragma once

#include "core/actor.h"

struct obj_player;

/// An empty submarine, bobbing until the cat swims into it.
struct obj_vacant_sub : ACTOR {
    int hp = 0;
    bool cat_is_touching = false;  ///< The cat has just left it, and must step off first.
    bool cat_can_enter = true;     ///< Off for good once it is left on dry ground.
    bool hide_duplicates = false;  ///< It goes unless it is the one nearest the player.
    double ycenter = 0;
    double angle = 0;  ///< Of the bob, in radians.

    void create() override;
    void room_start() override;
    void tick() override;
};

void state_sub_enter(obj_player& player);
void state_sub_swim(obj_player& player);
void state_sub_outofwater(obj_player& player);
void state_sub_exit(obj_player& player);
void scr_plr_canshoot_sub(obj_player& player);
void sub_collisions(obj_player& player);
void player_exit_sub(obj_player& player);
