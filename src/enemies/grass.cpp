/*
 * Draws a plant as five stacked slices of one picture, so that it can sway and bend without extra
 * frames. Three values link the parts: `ang` and `angspd` drive the sway, and `xoffset` holds the
 * bend. A hit feeds them through `whip`, `settle` brings them back a little each tick, and `draw`
 * only reads them. The tick does not run `state`; it looks at the stun countdown itself.
 */
#include <array>
#include <numbers>

#include "enemies/behaviour.h"
#include "sprites/enemies/grass.h"
#include "world/breakable/glass_tube.h"

namespace {

constexpr double calm_angspd = 0.032;
constexpr double settling = 0.0003;
constexpr double whip_angspd = 0.2;
constexpr double last_whip_angspd = 0.1;  // On top, for the hit that kills it.
constexpr double stomp_bend = 6;
constexpr double spring_back = 1.0 / 8;
constexpr double bend_kept = 0.98;
constexpr double upright_within = 0.5;
constexpr double tube_lift = 3;

/// A slice of the picture. The tip sways and bends most, the root not at all.
struct Strip {
    int top;
    int rows;
    double left;
    double sway;
    double bend;
};

// Each top equals the previous top plus its rows (0 + 9 = 9, 9 + 6 = 15), up to 32 in all. Break
// that and the plant shows gaps or doubled rows.
constexpr std::array strips{
    Strip{0, 9, -8.5, 2.5, 1},   Strip{9, 6, -8.5, 2, 0.75}, Strip{15, 6, -9, 1.5, 0.5},
    Strip{21, 6, -8.5, 1, 0.25}, Strip{27, 5, -8, 0, 0},
};
constexpr int tip = 0;
constexpr int offbeat_strip = 2;
constexpr double lag_per_strip = std::numbers::pi / 6;

/// A thistle, two cells tall. It whips about when hit, and counts that stun itself.
struct obj_grass0 : obj_enemy {
    double ang = 0;  ///< Of its sway, in radians.
    double angspd = 0.02;
    double xoffset = 0;  ///< How far a hit has bent it.

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;

private:
    void settle();
    void whip();
};

void obj_grass0::create() {
    obj_enemy::create();
    hp = 3;
    frame_speed = 0.1;
    stun_sprite = spr_grass0_whip;
    gibs_sprite = spr_grass0_gibs;
}

void obj_grass0::room_start() {
    if (const auto* tube = touching<obj_lab_tube>())
        move_to({tube->x + cell_size / 2.0, y - tube_lift});
}

void obj_grass0::settle() {
    // A bend of 6 becomes 5.76 after one tick and is gone after 30, when it falls within
    // upright_within and snaps to 0.
    xoffset = approach(xoffset, 0, spring_back) * bend_kept;
    if (std::abs(xoffset) <= upright_within) xoffset = 0;
    // Together with the approach below, a fast sway slows by 0.0006 a tick, so a whip of 0.2 takes
    // some 333 ticks to die down. A slow one gains only 0.0003.
    if (angspd > calm_angspd) angspd -= settling;
    angspd = approach(angspd, calm_angspd, settling);
}

void obj_grass0::whip() {
    // A sideways hit bends it the way the hit was going. A vertical one adds a positive amount, up
    // or down, and so bends it to the right.
    xoffset += hurt_hspd + stomp_bend * std::abs(hurt_vspd);
    angspd += whip_angspd + (hp <= 0 ? last_whip_angspd : 0);
    sprite = stun_sprite;
}

void obj_grass0::tick() {
    animate_actor();
    ang += angspd;
    settle();

    // The countdown is full only until enemy_tick_stun_timer runs at the end of this tick, so each
    // stun whips once.
    if (stun_countdown.left() == stuntimer) {
        whip();
    } else if (stun_countdown.left() == 0) {
        stun_countdown.cancel();
        state = scr_none;
        sprite = spr_grass0;
    }
    // Comes after the stun has been cleared above, so a killed plant finishes its whipping and
    // dies on the tick the stun ends.
    if (hp <= 0 && !stunned()) death_event(*this);
    enemy_tick_stun_timer(*this);
}

void obj_grass0::draw() {
    for (int i = 0; i < std::ssize(strips); ++i) {
        const Strip& strip = strips[i];
        // Each slice runs 30 degrees ahead of the one above, so the sway travels along the plant
        // instead of tilting it as a whole.
        const double sway = strip.sway * std::cos(ang + i * lag_per_strip);
        Vec2 at{x + strip.left + sway + strip.bend * xoffset,
                y + (strip.top - cell_size / 2.0) * y_scale};
        if (i == tip) at = at + Vec2{draw_offset_x, draw_offset_y};

        // Swaps frames 0 and 1 for the middle slice, so that it is out of step with its
        // neighbours.
        const double shown = i == offbeat_strip ? std::abs(std::floor(iindex) - 1) : iindex;
        graphics().sprite_part(sprite, shown, {0, strip.top, cell_size, strip.rows}, at,
                               {1, y_scale, 0, tint, 1});
    }
}

}  // namespace

void add_grass(Catalogue& catalogue) {
    catalogue.object<obj_grass0, obj_enemy>("obj_grass0");
}
