// A clockwork snail that creeps along any surface: up walls, under ceilings and round corners.

#include "sounds/enemies/crawler.h"

#include "enemies/behaviour.h"
#include "sprites/enemies/crawler.h"
#include "world/movement.h"

namespace {

constexpr double half_cell = cell_size / 2.0;
constexpr double edge_probe = 8;
constexpr double edge_wrap = 9;

/// Its `rotation` says where its floor is, and it always has that on its right-hand side.
struct obj_crawler : obj_enemy {
    // Unit step along the surface. It changes only when the rotation is a multiple of 90, which
    // keeps it on an axis.
    Vec2 ahead;
    bool stepping = true;  ///< It acts on every other tick, when this is off.

    void create() override;
    void room_start() override;

    Vec2 floorward() const { return along(rotation - 90); }
    bool wall_at(Vec2 offset) const { return blocked(offset.x, offset.y); }
};

void process_enemy_crawler_update_rotation(obj_crawler& crawler, double turn) {
    // A turn of 0 is useful too: room_start uses it to derive ahead from the rotation the crawler
    // was placed with.
    crawler.rotation = wrap(crawler.rotation + turn, 0, 360);
    if (same(std::fmod(crawler.rotation, 90), 0)) crawler.ahead = along(crawler.rotation);
}

// Goes round an outer corner. The move takes it past the edge, the slide along the old heading
// clears the block it stood on, and only then does it turn. From rotation 0 it ends at 270, with
// the face it has just cleared as its new floor.
void wrap_round_edge(obj_crawler& crawler) {
    const Vec2 down = crawler.floorward();
    crawler.move_by(down * edge_wrap);
    slide_until(crawler, crawler.ahead, [&] { return !crawler.wall_at(down); });
    process_enemy_crawler_update_rotation(crawler, -90);
}

void enemy_crawler_state_crawling(obj_crawler& crawler) {
    if (!crawler.in_view(awake_margin)) return;
    // Acting on alternate ticks makes the pace one pixel every two ticks, and halves the animation
    // too.
    crawler.stepping = !crawler.stepping;
    if (crawler.stepping) return;

    // An inner corner is tested first: turning by 90 makes the wall ahead the new floor. The
    // second test asks for floor 8 pixels further on.
    if (crawler.wall_at(crawler.ahead)) {
        process_enemy_crawler_update_rotation(crawler, 90);
    } else if (crawler.wall_at(crawler.ahead * edge_probe + crawler.floorward())) {
        crawler.move_by(crawler.ahead);
    } else {
        wrap_round_edge(crawler);
    }
    crawler.animate_actor();
    if (just_left_frame(crawler, 0)) {
        play_unless_playing(crawler.game(), snd_crawler_walk, 100, {0.9, 1.2});
    }
}

void enemy_crawler_state_begin(obj_crawler& crawler) {
    if (crawler.in_view(awake_margin)) crawler.state = enemy_crawler_state_crawling;
}

double cell_center(double position) {
    // A position of 2.3 cells gives round(1.8) = 2, and so the centre at 2.5 cells.
    return cell_size * std::round((position - half_cell) / cell_size) + half_cell;
}

void obj_crawler::create() {
    obj_enemy::create();
    start_in(enemy_crawler_state_begin);
    stun_sprite = spr_crawler_stun;
    hitsound = snd_crawler_hit;
    frame_speed = 0.4;
}

void obj_crawler::room_start() {
    const Vec2 down = floorward();
    move_to({cell_center(x), cell_center(y)});
    // From the cell's centre it sinks to its floor, then backs out until it overlaps nothing, so
    // crawling starts in contact with the surface.
    slide_until(*this, down, [&] { return wall_at(down); });
    slide_until(*this, down * -1, [&] { return !blocked(); });
    process_enemy_crawler_update_rotation(*this, 0);
}

}  // namespace

void add_crawler(Catalogue& catalogue) {
    catalogue.object<obj_crawler, obj_enemy>("obj_crawler");
}
