/*
 * Makes solids that burst into debris when removed. A removal runs on_remove, which leads through
 * break_apart to one shared sound, a burst of dust and a random share of the pieces in
 * particlesprite; with c_destroy set, on_remove does nothing. The masonry and slag variants change
 * only particlesprite, after the base create has set its default. The voice in
 * game.run.crumblesound is shared by these rocks.
 */
#include "world/breakable/rock.h"

#include <cmath>

#include "core/effects.h"
#include "player/services.h"
#include "sounds/world/breakable.h"
#include "sprites/effects.h"
#include "sprites/world/breakable.h"

namespace {

constexpr int rock_puffs = 16;
constexpr double crumble_spacing = 0.08;  // Seconds.
constexpr double front_wall_depth = -8;

/// Cracked masonry of the vault.
struct obj_dwall3 : obj_wall2 {
    void create() override {
        obj_wall2::create();
        particlesprite = spr_masonry_parts;
    }
};

/// Slag of the kilns.
struct obj_dwall5 : obj_wall2 {
    void create() override {
        obj_wall2::create();
        particlesprite = spr_slag_parts;
    }
};

/// A plain wall that stands in front of the player.
struct obj_wall46 : obj_wall {
    void create() override {
        obj_wall::create();
        depth = front_wall_depth;
    }
};

/// A blast breaks many rocks at once. They share one sound rather than pile up a roar.
void play_crumble(Game& game) {
    Voice& latest = game.run.crumblesound;
    // A break 0.05 seconds into the latest crumble stays silent; one at 0.1 starts a new voice,
    // and later breaks are then measured against that one.
    if (game.audio.playing(latest) && game.audio.position(latest) <= crumble_spacing) return;
    latest = game.play_sound(rock_crumble, 100, {0.8, 1.2});
}

void throw_piece(const obj_wall2& rock, int number) {
    auto& piece = rock.spawn<obj_rockpart>();
    piece.sprite = rock.particlesprite;
    piece.iindex = number;
    // Higher frames fly faster: piece 5 has its sideways speed scaled by 1.5 and its vertical
    // speed by 1.75, on top of the random share.
    piece.hspd *= rock.random().real(0.3, 0.55) * (1 + 0.1 * number);
    piece.vspd *= rock.random().real(0.3, 0.55) * (1 + 0.15 * number);
}

SmokePuff& make_puff(const GameObject& source, Vec2 offset) {
    if (source.random().one_in(3)) return source.spawn<obj_dustcloud>(offset);
    return source.spawn<obj_bubble>(offset);
}

}  // namespace

void obj_wall2::create() {
    obj_wall::create();
    destruct = true;
    extends_past_edge = false;
    hitsound = snd_rock_hit;
    particlesprite = spr_rockpart;
    game().run.crumblesound = {};
}

void obj_wall2::room_start() {
    // Rock grows back when its area is rebuilt, and must not do so round the player.
    if (touching<obj_player>()) remove_quietly();
}

void obj_wall2::on_remove() {
    if (!c_destroy) break_apart();
}

void obj_wall2::break_apart() {
    play_crumble(game());
    burst_dust(rock_puffs);
    const int pieces = game().sprites[particlesprite].frames;
    for (int number = 0; number < pieces; ++number) {
        // A draw of 0, 1 or 2 throws the piece, so which frames appear, and how many, is left to
        // chance.
        if (random().whole(0, 6) < 3) throw_piece(*this, number);
    }
}

void obj_wall2::burst_dust(int puffs, std::optional<double> puff_depth) const {
    for (int made = 0; made < puffs; ++made) {
        const auto scatter = [&](double tightness) {
            // The reach grows with the count: puff 0 lands within 8 of the rock on either axis,
            // while puff 15 can lie 15.5 away sideways and 14 vertically.
            const double reach = random().real(0, made) / tightness + 4;
            return reach * random().real(-2, 2);
        };
        SmokePuff& puff = make_puff(*this, {scatter(4), scatter(5)});
        puff.frame = puff.iindex = random().real(0, 1.99);
        puff.frame_speed = random().real(0.1, 0.23);
        puff.hspd = random().real(-0.2, 0.2);
        puff.hspd *= random().pick({1.1, 0.8, 0.9, 1.2, 1.6});
        // Rises as fast as it drifts, so the puffs fan out upward to both sides.
        puff.vspd = -std::abs(puff.hspd);
        if (puff_depth) puff.depth = *puff_depth;
    }
}

void add_rock(Catalogue& catalogue) {
    catalogue.object<obj_wall2, obj_wall>("obj_wall2").culled = true;
    catalogue.object<obj_dwall3, obj_wall2>("obj_dwall3").culled = true;
    catalogue.object<obj_dwall5, obj_wall2>("obj_dwall5").culled = true;
    catalogue.object<obj_wall46, obj_wall>("obj_wall46").culled = true;
}
