#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/actor.h"

/// What a nearby impact leaves on a solid or a bridge. Only bridges wobble to it.
struct WallShake {
    double shake = 0;
    double shake_hold = 0;
    int shake_timer = 0;

    void shake_wall(double amount);
};

/// The family of everything solid.
struct obj_wall : ACTOR, WallShake {
    bool destruct = false;       ///< Blasts and drillers break it.
    std::optional<int> open_hp;  ///< Hits left before it opens; nothing when shots do not count.
    SoundId hitsound;
    double t_dir = 0;  ///< The direction in which the blast that broke it was going.
    /// Off for what may move or go away, such as rock and doors: the builder then neither extends
    /// it past the area's edge nor counts it as a neighbour there.
    bool extends_past_edge = true;

    // For members that rattle when struck.
    double shake_max = 10;
    double rot = 0;
    double rotx = 0;
    double roty = 0;

    void create() override;

    /// Counts hits toward opening it, if it is of a kind that opens.
    void wear(int hits) {
        if (open_hp) *open_hp -= hits;
    }
    /// A shot of the suit's gun has hit it. Crates and eggs break.
    virtual void hit_by_gun() {}
    /// The cat runs on it toward a side. A treadmill that turns under it answers true.
    virtual bool tread(int /*side*/) { return false; }
    /// The parked suit has been put back into the area. Crates get out of its way.
    virtual void make_way_for(const GameObject& /*suit*/) {}
};

/// A solid with nothing of its own. Unlike a plain wall, it stays where it is built when the lab
/// shaft's ride carries the actors along.
struct obj_wall3 : obj_wall {};

/// The hatch over the console room's lift, which the console breaks once the lab is unlocked.
struct obj_lab_lid : obj_wall {};

/// Each wall of the area with what `gap_to` measures it by, oldest first. It is worked out again
/// only once a wall has come, gone or moved, so a blast that rattles every wall near it need not
/// measure them all.
const std::vector<std::pair<obj_wall*, Box>>& wall_extents(Game& game);

/// An unseen solid that belongs to some other object.
obj_wall& create_hidden_wall(Game& game, Vec2 at);
