// A stone shark that swims through breakable rock and leaps at whoever passes above. Shots only
// crack it. The way to be rid of it is to break the rock ahead, so that it swims out and shatters.

#include "sounds/enemies/rockswimmer.h"

#include "core/effects.h"
#include "enemies/behaviour.h"
#include "player/player.h"
#include "sprites/enemies/rockswimmer.h"
#include "world/breakable/rock.h"

namespace {

constexpr double behind_rock = 15;
constexpr double target_speed = 2;
constexpr double burst_speed = 4.2;
constexpr double acc = 0.06;
constexpr double rise_acc = 0.1;
constexpr double grav = 0.15;
constexpr double rebound = 0.7;
constexpr double leaps_within = 40;
constexpr int between_leaps = 60;
constexpr int burst_ticks = 10;
constexpr double leap_room = 64;  // It may jump this far out of the area and still come back.

struct obj_rockswimmer : MovingEnemy {
    /// Kept apart from `state`, which it never runs: no hit stops it.
    enum class Mode { idling, diving_up, diving_across };

    Mode mode = Mode::idling;
    bool touching_rock = true;  ///< At the point that it is about to move to.
    bool touching_rock_old = true;
    int idletimer = between_leaps;
    int splode_timer = burst_ticks;

    void create() override;
    void tick() override;
};

using Mode = obj_rockswimmer::Mode;

void rebound_from(obj_rockswimmer& swimmer, const Box& wall) {
    if (swimmer.x > wall.left && swimmer.x < wall.right) {
        swimmer.vspd *= -rebound;
    } else if (swimmer.y > wall.top && swimmer.y < wall.bottom) {
        swimmer.hspd *= -rebound;
    }
}

void process_rockswimmer_brickcheck(obj_rockswimmer& swimmer) {
    const Game& game = swimmer.game();
    const Vec2 next = swimmer.position() + Vec2{swimmer.hspd, swimmer.vspd};
    swimmer.touching_rock_old = swimmer.touching_rock;
    swimmer.touching_rock = game.at_point<obj_wall2>(next) != nullptr;
    if (swimmer.touching_rock) return;
    if (const auto* wall = game.at_point<obj_wall>(next)) rebound_from(swimmer, wall->bounds());
}

// ---- Swimming ----

void start_leap(obj_rockswimmer& swimmer) {
    swimmer.mode = Mode::diving_up;
    swimmer.hspd = 0;
    swimmer.vspd = -target_speed;
    swimmer.rotation = 90;
    swimmer.x_scale = 1;
}

void swim(obj_rockswimmer& swimmer) {
    if (sign(swimmer.hspd) == 0) {
        swimmer.hspd = acc;
    } else {
        swimmer.hspd = approach(swimmer.hspd, target_speed * sign(swimmer.hspd), acc);
        swimmer.face(swimmer.hspd);
    }
    process_rockswimmer_brickcheck(swimmer);
    swimmer.x += swimmer.hspd;

    if (!swimmer.touching_rock && !swimmer.touching_rock_old) {
        swimmer.mode = Mode::diving_across;
    } else if (const auto* player = swimmer.game().first<obj_player>()) {
        const bool rested = count_down(swimmer.idletimer);
        if (rested && std::abs(player->x - swimmer.x) < leaps_within) start_leap(swimmer);
    }
}

// ---- Leaping ----

void flip_over(obj_rockswimmer& swimmer, bool wrapped) {
    if (swimmer.sprite.get() == spr_rockswimmer) {
        if (swimmer.facing() > 0) swimmer.show(spr_rockswimmer_cd, swimmer.frame_speed);
    } else if (wrapped) {
        swimmer.show(spr_rockswimmer, swimmer.frame_speed);
        swimmer.x_scale = -1;
    }
}

void dive_back_in(obj_rockswimmer& swimmer) {
    swimmer.mode = Mode::idling;
    swimmer.y = cell_size * std::round(swimmer.y / cell_size) + cell_size / 2.0;
    swimmer.vspd = 0;
    swimmer.sprite = spr_rockswimmer;  // A short leap ends in the middle of the flip.
    swimmer.rotation = 0;
    swimmer.x_scale = 0;  // Unseen until it has picked up speed.
    swimmer.idletimer = between_leaps;
}

void leap(obj_rockswimmer& swimmer, bool wrapped) {
    process_rockswimmer_brickcheck(swimmer);
    swimmer.y += swimmer.vspd;
    if (swimmer.vspd > -target_speed) flip_over(swimmer, wrapped);

    if (swimmer.touching_rock_old) {
        swimmer.vspd = approach(swimmer.vspd, -burst_speed, rise_acc);
        if (!swimmer.touching_rock) swimmer.game().play_sound(snd_rockswimmer_burst, 5);
    } else {
        swimmer.vspd += grav;
        if (swimmer.touching_rock) dive_back_in(swimmer);
    }
}

// ---- Out of the rock sideways ----

void burst_across(obj_rockswimmer& swimmer) {
    swimmer.x += burst_speed * swimmer.facing();
    if (--swimmer.splode_timer > 0) return;

    const int pieces = swimmer.game().sprites[spr_rockswimmer_parts].frames;
    for (int number = 0; number < pieces; ++number) {
        auto& piece = swimmer.spawn<obj_rockswimmer_particles>();
        piece.sprite = spr_rockswimmer_parts;
        piece.iindex = number;
        piece.hspd = swimmer.hspd;
        piece.x_scale = swimmer.facing();
    }
    swimmer.remove();
}

void obj_rockswimmer::create() {
    obj_enemy::create();
    depth = behind_rock;
    frame_speed = 0.2;
    hspd = target_speed;
    stun_sprite = spr_rockswimmer_stun;
    hitsound = snd_rockswimmer_hit;
}

void obj_rockswimmer::tick() {
    if (remove_if_outside_area(*this, leap_room)) return;
    const bool wrapped = animate_actor();
    switch (mode) {
        case Mode::idling: return swim(*this);
        case Mode::diving_up: return leap(*this, wrapped);
        case Mode::diving_across: return burst_across(*this);
    }
}

}  // namespace

void add_rockswimmer(Catalogue& catalogue) {
    catalogue.object<obj_rockswimmer, obj_enemy>("obj_rockswimmer");
}
