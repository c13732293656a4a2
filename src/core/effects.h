#pragma once

// Short-lived things that show what just happened. Each moves by itself and removes itself; whoever
// creates one at most adjusts a few of its fields. They are written in core/effects/.

#include "core/actor.h"

struct obj_enemy;

/// Creates `count` of an effect at one point, a fraction counting as one more.
void create_particles(Game& game, Vec2 at, Kind effect, double count);

/// The thump and rumble of a grenade or a rocket going off.
void play_heavy_explosion(Game& game);

/// An effect with a speed.
struct Particle : ACTOR {
    double hspd = 0;
    double vspd = 0;
};

// ---- Animations that play once where they stand ----

/// Its members differ by a row of the table in one_shots.cpp.
struct OneShot : ACTOR {
    void create() override;
    void tick() override;
};

struct obj_bulimp : OneShot {};
struct obj_bulimp_sm : OneShot {};
struct obj_drip_splash : OneShot {};
struct obj_enemydeath_explosion : OneShot {};
struct obj_grenade_explosion : OneShot {};
struct obj_grenade_explosion_big : OneShot {};
struct obj_hitpow : OneShot {};
struct obj_muzzle_rocket : OneShot {};
struct obj_spin_trail : OneShot {};
struct obj_spinwhack : OneShot {};
struct obj_splash : OneShot {};
struct obj_lavasplash : obj_splash {};

struct obj_rocketrail : OneShot {
    /// Once someone sets its timer, it flickers and wavers.
    void timer(int slot) override;
};

/// The puff in which something appears. When it has cleared, its enemy starts to act.
struct obj_hidecloud : OneShot {
    Ref<obj_enemy> parent;

    void tick() override;
};

// ---- Dust, smoke and steam ----

/// Kicked up, slowed by the air, and soon rising. Its members differ by a row of a table.
struct DustPuff : Particle {
    double v_decel = 0;

    void create() override;
    void tick() override;
};

struct obj_dust_cloud_land : DustPuff {};
struct obj_dust_cloud_walk : DustPuff {};
struct obj_dust_cloud_jump : DustPuff {};
struct obj_dust_particle_gunempty : DustPuff {};

/// Sways as it rises. Its `vspd` counts upward.
struct SmokePuff : Particle {
    double wobble = 0;

protected:
    void drift(double lift);
};

struct obj_dustcloud : SmokePuff {
    void create() override;
    void tick() override;
};

/// Smoke that goes on while the world is frozen. It shows `frame`, not `iindex`.
struct obj_bubble : SmokePuff {
    void create() override;
    /// Once someone sets its timer, it may thin out or split as the older smoke did.
    void timer(int slot) override;
    void step() override;
    void draw() override { Instance::draw(); }
};

struct obj_steam_cloud : Particle {
    double angle = 0;  ///< Of its sway, in radians.
    double turn_speed = 0;
    double sway_center = 0;
    double sway_size = 0;

    void create() override;
    void tick() override;
};

/// A placed vent, whose speeds are those of its clouds. It makes its room hot.
struct obj_steam_cloud_generator : Particle {
    int flowtimer = 0;     ///< Ticks of rest left.
    int breath_timer = 0;  ///< Ticks of scattered clouds left before the next full one.

    void create() override;
    void room_start() override;
    void tick() override;
};

// ---- Water ----

/// Rises through a liquid until it pops or reaches the surface.
struct LiquidBubble : Particle {
    bool born_in_liquid = false;
    double v_decel = 0;

    void create() override;

protected:
    void rise();
};

struct obj_water_bubble : LiquidBubble {
    double xmin = 0;  ///< It stays between these: the area's sides, or those of a tube.
    double xmax = 0;

    void create() override;
    void tick() override { rise(); }
};

struct obj_water_bubble_catbreath : obj_water_bubble {
    void create() override;
};

/// Goes on while the world is frozen, and may leave the area sideways.
struct testobj_bubble : LiquidBubble {
    void create() override;
    void step() override { rise(); }
};

struct obj_drip : Particle {
    double lost_below = 0;

    void create() override;
    void tick() override;
};

// ---- Pieces ----

/// Bounces among the walls, blinks and goes. It shows `iindex`, which stays as its creator sets it.
struct Debris : Particle {
    Vec2 exact;  ///< Its position is this, rounded.
    int life = 0;

    void create() override;
    void tick() override;
};

/// Bounces off other rock pieces too.
struct obj_rockpart : Debris {};
struct obj_rockpart_wallonly : Debris {};

/// Beeps as it blinks, then explodes.
struct obj_rockswimmer_particles : Debris {
    void create() override;
    void tick() override;
};

/// A piece of the wreck. It goes on while the world is frozen.
struct obj_rubblepart : Debris {
    void create() override;
    void tick() override {}
    void timer(int /*slot*/) override { remove(); }
    void step() override;
};

/// A quarter of its sprite, tumbling.
struct obj_enemy_gibs : Particle {
    static constexpr int ticks_between_turns = 7;

    std::optional<int> index;  ///< Which quarter, row by row.
    int turn_timer = ticks_between_turns;

    void tick() override;
    void draw() override;
};

/// A spark of the player's death. The respawn waits for the last of them.
struct obj_particle1 : GameObject {
    void create() override;
    void timer(int /*slot*/) override { remove(); }
};
