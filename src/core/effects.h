#pragma once

// Short-lived things that show what just happened. Each moves by itself and removes itself; whoever
// creates one at most adjusts a few of its fields. They are written in core/effects/.

#include "core/actor.h"

struct obj_enemy;

/// Creates `count` of an effect at one point, a fraction counting as one more.
void create_particles(Game& game, Vec2 at, Kind effect, double count);

/// An effect with a speed.
struct Particle : ACTOR {
    double hspd = 0;
    double vspd = 0;
};

// ---- Animations that play once where they stand ----

struct OneShot : ACTOR {};

struct obj_bulimp : OneShot {};
struct obj_bulimp_sm : OneShot {};
struct obj_enemydeath_explosion : OneShot {};
struct obj_grenade_explosion : OneShot {};
struct obj_grenade_explosion_big : OneShot {};
struct obj_hitpow : OneShot {};
struct obj_muzzle_rocket : OneShot {};
struct obj_rocketrail : OneShot {};
struct obj_spin_trail : OneShot {};
struct obj_spinwhack : OneShot {};
struct obj_splash : OneShot {};
struct obj_lavasplash : obj_splash {};

/// The puff in which something appears. When it has cleared, its enemy starts to act.
struct obj_hidecloud : OneShot {
    Ref<obj_enemy> parent;
};

// ---- Dust, smoke and bubbles ----

struct obj_dust_cloud_land : Particle {};
struct obj_dust_cloud_walk : Particle {};
struct obj_dust_cloud_jump : Particle {};
struct obj_dust_particle_gunempty : Particle {};
struct obj_dustcloud : Particle {};
struct obj_bubble : Particle {};
struct obj_steam_cloud : Particle {};
struct obj_water_bubble : Particle {};
struct obj_water_bubble_catbreath : obj_water_bubble {};
struct obj_drip : Particle {};

// ---- Pieces ----

struct obj_rockpart : Particle {};

/// A quarter of its sprite, tumbling.
struct obj_enemy_gibs : Particle {
    std::optional<int> index;  ///< Which quarter, row by row.
};

/// A spark of the player's death. The respawn waits for the last of them.
struct obj_particle1 : GameObject {};
