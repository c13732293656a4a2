#pragma once

#include "enemies/enemy.h"

/// The end of a limb. It hurts, and shots only ring on it.
struct LimbTip : obj_enemy {
    void create() override;
    void set_active(bool on) { on ? activate() : deactivate(); }
};

struct obj_boss1_claw : LimbTip {};
struct obj_boss1_foot : LimbTip {};

/// A telescope of links along its `rotation`. Its `x_scale` is its length in links.
struct Limb : ACTOR {
    static constexpr double link = 9;  ///< In pixels.

    Vec2 end() const { return position() + along(rotation, link * x_scale); }

protected:
    void draw_links(Vec2 root) const;
};

struct obj_boss1_arm : Limb {
    static constexpr double folded = 0.33;

    Ref<obj_boss1_claw> claw;
    bool planted = false;  ///< It holds a wall.

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// The claw comes out once there is a whole link to carry it.
    void set_length(double links);
};

struct obj_boss1_leg : Limb {
    Ref<obj_boss1_foot> foot;

    void create() override;
    void draw_begin() override;
    void draw() override { draw_links(position()); }
    void on_remove() override;

    /// The foot folds away when the leg is very short.
    void set_length(double links);
};

/// Half a frame behind: parts drawn here trail the body, which makes the machine look jointed.
inline Vec2 trailing_position(const Instance& part) {
    return (part.previous_position() + part.position()) * 0.5;
}
