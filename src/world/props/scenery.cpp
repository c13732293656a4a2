// Placed scenery with a little life in it.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "player/services.h"
#include "sprites/world/props.h"
#include "world/map/tiles.h"

namespace {

struct obj_developer_bones : ACTOR {
    void create() override { depth = 10; }
};

struct obj_garyschair : ACTOR {
    // The broken metal is a separate foreground object, set at an offset from the chair.
    void create() override { spawn<obj_foreground>({34, -32}).sprite = spr_broken_metal; }
};

/// A bush in front of the player, which rustles when it is run through.
struct obj_tree0 : ACTOR {
    static constexpr double slowdown = 0.005;
    static constexpr double rustle = 0.4;
    static constexpr double calm_margin = 0.1;
    static constexpr double running_speed = 1;

    double base_speed = 0;

    void create() override {
        depth = -8;
        frame_speed = 0.01;
        // A random pace for each bush keeps a group of them from moving in step.
        base_speed = random().real(0.04, 0.06);
    }

    void tick() override {
        // After a rustle the speed falls from 0.4 to a base of about 0.05 in some 70 ticks.
        frame_speed = approach(frame_speed, base_speed, slowdown);
        const auto* player = touching<obj_player>();
        const bool brushed = player && std::abs(player->hspd) > running_speed;
        // A new rustle has to wait until the last has nearly died down: with a base of 0.05, until
        // the speed is under 0.15. Standing still or walking slowly in the bush does not set it
        // off.
        if (brushed && frame_speed < base_speed + calm_margin) frame_speed = rustle;
        animate_actor();
    }
};

/// Quaking grass: each strip circles a little behind the one above it.
struct obj_grass01 : ACTOR {
    static constexpr int strip_height = 9;
    static constexpr int root_row = 27;
    static constexpr double lag = std::numbers::pi / 6;
    static constexpr double sway = 2;

    double ang = 0;  ///< In radians.

    void create() override {
        frame_speed = 0.5;
        frame = random().whole(0, frame_count());
    }

    void draw() override {
        // The phase advances with each drawing, not in tick. Ten radians is more than a full turn,
        // so the grass jumps about its circle instead of gliding round it.
        ang += 10;
        const Look own{.y_scale = y_scale, .tint = tint};
        draw_strip(0, cell_size, {sway * std::cos(ang), std::sin(ang) / 2}, own);

        double phase = ang;
        // These strips start 6 rows apart but are 9 high, so each overlaps the next by 3 and the
        // swaying opens no gaps between them.
        for (const int row : {9, 15, 21}) {
            phase += lag;
            draw_strip(row, cell_size, {sway * std::cos(phase), drop_to(row, phase)}, {});
        }
        // The roots only bob up and down; their sideways offset stays at zero.
        draw_strip(root_row, 2 * cell_size, {0, drop_to(root_row, ang)}, own);
    }

    // Multiplying by y_scale stacks the rows upward when the grass is flipped: at -1, row 9 lands
    // about 9 pixels above the position.
    double drop_to(int row, double phase) const { return y_scale * (row + std::sin(phase) / 2); }

    void draw_strip(int row, int width, Vec2 offset, const Look& look) const {
        graphics().sprite_part(sprite, frame, {0, row, width, strip_height}, position() + offset,
                               look);
    }
};

/// Has no power until the kilns are cooled. Until then a hit sets it turning for a while.
struct obj_ceilingfan : ACTOR {
    static constexpr double spinspeed = 0.2;
    static constexpr int shoottimermax = 180;
    static constexpr double coasting_ticks = 90;

    bool stopped = true;
    int shoottimer = 0;

    void create() override { depth = -6; }

    void room_start() override {
        // Read only at room start, so a fan already in the room keeps its state until the next
        // one.
        if (!game().progress.lava_cooled) return;
        frame_speed = spinspeed;
        stopped = false;
    }

    void tick() override {
        if (!stopped) {
            animate_actor();
        } else if (!count_down(shoottimer)) {
            // Full speed holds until 90 ticks are left, then fades with the timer: at 45 it is
            // 0.1.
            play(sprite, spinspeed * std::min(1.0, shoottimer / coasting_ticks));
        } else if (touching<obj_bullet_sm>() || touching<obj_rocketboom>()) {
            // The random part makes fans hit together stop at slightly different times.
            shoottimer = shoottimermax - random().whole(0, 10);
        }
    }
};

}  // namespace

void add_scenery(Catalogue& catalogue) {
    catalogue.object<obj_ceilingfan, ACTOR>("obj_ceilingfan");
    catalogue.object<obj_developer_bones, ACTOR>("obj_developer_bones");
    catalogue.object<obj_garyschair, ACTOR>("obj_garyschair");
    catalogue.object<obj_grass01, ACTOR>("obj_grass01");
    catalogue.object<obj_tree0, ACTOR>("obj_tree0");
}
