#pragma once

// What the enemies offer to the folders before them.

#include "enemies/enemy.h"

// ---- The area's enemies as a group ----

void scr_init_enemies(Game& game);
/// Those that do not hide in a lock room.
void scr_init_visible_enemies(Game& game);
void scr_pause_enemies(Game& game);
void scr_hide_enemies(Game& game);
/// Each hidden one appears in a puff, and starts when the puff has cleared.
void scr_unhide_enemies(Game& game);
/// After a drain: those that live in water find out whether it is still there.
void restart_water_enemies(Game& game);

/// A frog in this tube falls to its floor.
void drop_frog_from(const GameObject& tube);
void hatch_hivefly(const GameObject& egg);

/// The room method: lock rooms neither count, hide nor clear this enemy.
void enemy_null(obj_enemy& enemy);

// ---- Missiles ----

/// Eight spikes fly outward from a circle round an instance.
void fire_spike_ring(const GameObject& source, double radius);
