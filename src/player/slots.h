#pragma once

// The routines that fill the player's four slots. Scenes that steer the player set them.

#include "player/player.h"

void scr_plr_manual(obj_player& player);
void scr_plr_auto(obj_player& player);
void scr_plr_avoid_doors(obj_player& player);

void scr_plr_ground(obj_player& player);
void scr_plr_jump(obj_player& player);
void scr_plr_djump(obj_player& player);
void scr_cat_ground(obj_player& player);
void scr_cat_jump(obj_player& player);

void scr_plr_canshoot(obj_player& player);

void collisions(obj_player& player);
