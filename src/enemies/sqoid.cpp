// Jellyfish, small and huge. They drift, heedless of the player and of the water.

#include "sounds/enemies/sqoid.h"

#include "enemies/behaviour.h"
#include "sprites/enemies/sqoid.h"

namespace {

constexpr double swim_force = 1;
constexpr double swim_drag = 0.02;
constexpr int swim_timer = 120;
constexpr int first_push = 90;
constexpr int contracts_below = 20;
constexpr int contracted_frame = 0;
constexpr int expanded_frame = 1;
constexpr double big_scale = 4;
constexpr int big_stunned_frame = 2;  ///< Of the big one's own picture.

struct obj_sqoid : MovingEnemy {
    int push_timer = first_push;
    double lean = 0;  ///< The angle at which it is drawn.

    void create() override;
    void draw() override;
};

struct obj_bigsqoid : obj_sqoid {
    void create() override;
    /// Again, because placing an instance gives it the map's scales.
    void room_start() override { x_scale = y_scale = big_scale; }
    void draw() override;
};

void scr_sqoid_idle(obj_sqoid& sqoid) {
    sqoid.hspd *= 1 - swim_drag;
    sqoid.vspd *= 1 - swim_drag;
    const double heading = direction({}, {sqoid.hspd, sqoid.vspd});
    sqoid.lean = heading - 90;

    if (sqoid.push_timer < contracts_below) sqoid.iindex = contracted_frame;
    if (count_down(sqoid.push_timer)) {
        const Vec2 push = along(heading, swim_force);
        sqoid.hspd = push.x;
        sqoid.vspd = push.y;
        sqoid.push_timer = swim_timer;
        sqoid.iindex = expanded_frame;
    }

    if (sqoid.blocked(2 * sqoid.hspd, 0)) sqoid.hspd = -sqoid.hspd;
    sqoid.x += sqoid.hspd;
    if (sqoid.blocked(0, 2 * sqoid.vspd)) sqoid.vspd = -sqoid.vspd;
    sqoid.y += sqoid.vspd;
}

void obj_sqoid::create() {
    obj_enemy::create();
    start_in(scr_sqoid_idle);
    hp = 4;
    stuntimer = 10;
    stun_sprite = spr_sqoid_stun;
    gibs_sprite = spr_sqoid_gibs;
    hitsound = snd_sqoid_hit;
    hspd = random_drift(game());
    vspd = random_drift(game());
}

/// Only the picture turns. A box that turned beside a wall would wedge a corner in it for good.
void obj_sqoid::draw() {
    rotation = lean;
    obj_enemy::draw();
    rotation = 0;
}

/// The small one's pixels four times over look coarse beside everything else, so the big one has
/// a picture of its own at its size. Its scales stay at four for the box.
void obj_bigsqoid::draw() {
    Look drawn = look();
    drawn.x_scale /= big_scale;
    drawn.y_scale /= big_scale;
    drawn.rotation = lean;
    draw_as(spr_bigsqoid, iindex, spr_bigsqoid, big_stunned_frame, drawn);
}

void obj_bigsqoid::create() {
    obj_sqoid::create();
    x_scale = y_scale = big_scale;
    hp = 30;
    stuntimer = 5;
    hitsound = snd_bigsqoid_hit;
    hspd = vspd = 0;
}

}  // namespace

void add_sqoid(Catalogue& catalogue) {
    catalogue.object<obj_sqoid, obj_enemy>("obj_sqoid");
    catalogue.object<obj_bigsqoid, obj_sqoid>("obj_bigsqoid");
}
