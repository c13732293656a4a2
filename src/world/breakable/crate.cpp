// Crates break to a shot or a blast, and those left standing settle into the gap.

#include <algorithm>
#include <cmath>

#include "core/sustained_sounds.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/world/breakable.h"
#include "sprites/world/breakable.h"
#include "world/breakable/rock.h"
#include "world/breakable/shard.h"

namespace {

// Stands in t_dir for a break without a direction, for which blast_push gives no push.
constexpr double no_blast = -1;
constexpr double gravity = 0.2;
constexpr double fastest_fall = 8;
constexpr double settling_speed = 1;  // Until then the crate below may yet give way.
constexpr double rider_kick = 2;
constexpr double suit_clearance = 64;
constexpr int crate_puffs = 6;
constexpr double splinter_skid = 0.1;

struct obj_crate_particle : Shard {
    void create() override {
        depth = 6;
        grav = 0.17;
        side_bounce = 0.7;
        settle_speed = 0.2;

        // The count takes in this piece, so the first gets number 0. Even numbers go left and odd
        // ones right, faster as they grow: before the random part, 3 gets 0.5 and 4 about -0.67.
        const int number = (game().count<obj_crate_particle>() - 1) % frame_count();
        iindex = number;
        hspd = (number % 2 == 0 ? -number : number) / 6.0 + random().real(-1, 1);
        vspd = random().real(-2, -1) - number;
    }

    void hit_wall() override { knock(); }

    void hit_floor_or_ceiling() override {
        hspd = approach(hspd, 0, splinter_skid);
        // Only a piece moving up at 1 or more sounds, so one that has nearly come to rest stays
        // quiet.
        if (vspd <= -1) knock();
    }

    void knock() const {
        game().play_sound(random().pick({snd_splinter1, snd_splinter2, snd_splinter3, snd_splinter4,
                                         snd_splinter5}),
                          1);
    }
};

struct obj_crate : obj_wall2 {
    bool falling = false;
    double vspd = 0;

    void create() override {
        obj_wall2::create();
        t_dir = no_blast;
        hitsound = snd_crate_hit;
        particlesprite = spr_crate_parts;
    }

    void tick() override {
        if (!falling) return;
        // At 0.2 a tick from rest, vspd passes 1 after about six ticks, so even a crate on firm
        // ground counts as falling that long.
        if (vspd > settling_speed && on_ground()) {
            falling = false;
            return;
        }
        vspd = std::min(vspd + gravity, fastest_fall);
        if (free_below(vspd)) {
            y += vspd;
        } else {
            // The whole drop is blocked, so the crate closes the gap a pixel at a time. With vspd
            // 5 and 3 pixels free, it moves 3.
            for (int taken = 0; taken < fastest_fall && free_below(1); ++taken) y += 1;
        }
    }

    void hit_by_gun() override { remove(); }

    // A crate 64 or more from the suit falls. A nearer one vanishes if it is above the suit's
    // bottom edge, and otherwise stays as it is.
    void make_way_for(const GameObject& suit) override {
        if (distance(position(), suit.position()) >= suit_clearance) {
            falling = true;
        } else if (y < suit.bounds().bottom) {
            remove_quietly();
        }
    }

    void on_remove() override {
        // The offset of one pixel up finds a player standing on the crate, who is kicked upward.
        if (auto* rider = touching<obj_player>(0, -1)) rider->vspd -= rider_kick;
        obj_wall2::on_remove();
    }

    void break_apart() override {
        for (obj_crate& crate : game().all<obj_crate>()) {
            crate.falling = true;
            // A crate keeps its old vspd after landing. Without this reset it could pass the
            // settling check at once.
            crate.vspd = 0;
        }
        enemy_creat_gibs_ext(*this, sprite, blast_push());
        play_unless_playing(game(), cratebreak, 100, {0.8, 1.2});
        burst_dust(crate_puffs);

        const int pieces = game().sprites[particlesprite].frames;
        for (int piece = 0; piece < pieces; ++piece) {
            const int column = piece % 3;
            const int row = piece / 2;
            spawn<obj_crate_particle>(Vec2(4 * column - 4, 4 * row - 2));
        }
    }

    // The player blocks the fall as a wall does, so a crate comes to rest on the player's head.
    bool free_below(double drop) const {
        return !blocked(0, drop) && !touching<obj_player>(0, drop);
    }

    /// Across the blast rather than along it, which tosses the boards up from a hit on the side.
    Vec2 blast_push() const {
        if (t_dir == no_blast) return {};
        return {std::sin(platform::radians(t_dir)), std::cos(platform::radians(t_dir))};
    }
};

}  // namespace

void add_crate(Catalogue& catalogue) {
    catalogue.object<obj_crate, obj_wall2>("obj_crate");
    catalogue.object<obj_crate_particle, Shard>("obj_crate_particle");
}
