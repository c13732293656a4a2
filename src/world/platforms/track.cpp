// The platform that a treadmill drives, and the two markers that lay out its track.

#include <algorithm>

#include "core/sustained_sounds.h"
#include "player/services.h"
#include "sounds/world/elevator.h"
#include "sprites/world/platforms.h"
#include "world/platforms/treadmill.h"

namespace {

constexpr double platform_depth = 10;
constexpr double wheel_speed = 0.4;
constexpr int platform_cells = 5;
// From the platform's first cell to its last, which is where the second wheel sits.
constexpr double wheelbase = (platform_cells - 1) * cell_size;
/// Where the suit feels for a wall, from its centre, when it is carried to the right.
constexpr Vec2 suit_feeler{9, -3};

struct obj_tplat_end : GameObject {
    void create() override { visible = false; }
};

/// Its rotation is the direction of the track.
struct obj_tplat_start : GameObject {
    Ref<obj_treadmill_plat> tp;

    void create() override;
    void room_start() override;
};

int track_length(Vec2 from, Vec2 to) {
    // On a track along one axis the other difference is zero, so the larger one is the full length
    // in pixels.
    return platform::to_pixel(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
}

/// The nearest marker straight ahead. One on the start itself would give a track of no length.
const obj_tplat_end* find_end(const obj_tplat_start& start) {
    const Vec2 from = start.position();
    const obj_tplat_end* nearest = nullptr;
    for (const auto& marker : start.game().all<obj_tplat_end>()) {
        const Vec2 to = marker.position();
        // Leaving out zero lengths also keeps max_energy above zero, which next_position divides
        // by.
        if (track_length(from, to) == 0 || !same(direction(from, to), start.rotation)) continue;
        if (!nearest || distance(from, to) < distance(from, nearest->position())) nearest = &marker;
    }
    return nearest;
}

void obj_tplat_start::create() {
    visible = false;
    tp = spawn<obj_treadmill_plat>();
}

void obj_tplat_start::room_start() {
    // Brings the placed rotation into one turn before find_end compares it with a direction and
    // the platform takes it as its angle.
    rotation = wrap(rotation, 0, 360);
    if (!tp) return;
    tp->angle = rotation;

    const obj_tplat_end* marker = find_end(*this);
    // Without a marker no treadmill is given this platform, so nothing calls follow and it stays
    // where it is.
    if (!marker) return;
    tp->end = marker->position();
    // The treadmill is looked for around the far end of the track, not around this start. Its
    // range becomes the track's length, so one step of the cat is worth one pixel.
    if (auto* treadmill = game().nearest<obj_treadmill_locker>(tp->end)) {
        treadmill->plat = tp;
        treadmill->max_energy = track_length(position(), tp->end);
    }
}

Vec2 next_position(const obj_treadmill_plat& plat, const obj_treadmill_locker& treadmill) {
    // The sign is dropped, so running either way from zero drives the platform toward the same
    // end. On a track of 160 pixels, an energy of 40 or -40 gives a share of 0.25 and a goal 40
    // pixels along. The cast prevents integer division, which would give 0 until the very end.
    const double share = std::abs(treadmill.energy) / static_cast<double>(treadmill.max_energy);
    const Vec2 goal = plat.start_position() + (plat.end - plat.start_position()) * share;
    return {approach(plat.x, goal.x, 1), approach(plat.y, goal.y, 1)};
}

void shift(obj_vacant_suit& suit, Vec2 move) {
    suit.move_by(move);
    // Both move by the same amount, so the gunplat keeps its place relative to the suit.
    if (suit.gunplat) suit.gunplat->move_by(move);
}

void carry_sideways(obj_vacant_suit& suit, double dx) {
    if (sign(dx) == 0) return;
    // The feeler is mirrored by the direction: a dx of 1 looks 10 pixels to the right of the
    // suit's position and a dx of -1 looks 10 to the left, both 3 above it.
    const Vec2 ahead = suit.position() + Vec2{dx + suit_feeler.x * sign(dx), suit_feeler.y};
    const auto* wall = suit.game().at_point<obj_wall>(ahead, suit.gunplat.get());
    if (wall) {
        // The platform has already moved by now, so the suit is left behind at the wall and starts
        // to fall.
        suit.state = obj_vacant_suit::State::falling;
    } else {
        shift(suit, {dx, 0});
    }
}

void carry(const obj_treadmill_plat& plat, obj_vacant_suit& suit, Vec2 move) {
    if (same(plat.angle, 0) || same(plat.angle, 180)) {
        carry_sideways(suit, move.x);
    } else {
        shift(suit, {0, move.y});
    }
}

void draw_rods(const obj_treadmill_plat& plat) {
    const Vec2 start = plat.start_position();
    const Vec2 span = plat.end - start;
    // A level track also has to pass under the platform's own cells: a span of three cells needs
    // eight rods, while an upright one of three cells needs four.
    const double rodcount = same(span.x, 0) ? 1 + std::abs(span.y) / cell_size
                                            : platform_cells + std::abs(span.x) / cell_size;
    const Vec2 far_wheel = start + Vec2{wheelbase, 0};
    // Toward the left the rods begin under the last cell, so that they cover the resting platform
    // as well as the track.
    const Vec2 first = same(plat.angle, 180) ? far_wheel : start;
    const bool upright = same(plat.angle, 90) || same(plat.angle, 270);

    for (int rod = 0; rod < rodcount; ++rod) {
        const Vec2 offset = along(plat.angle, rod * cell_size);
        plat.graphics().sprite(spr_elevator_rod, 0, first + offset, {.rotation = plat.angle});
        if (upright)
            plat.graphics().sprite(spr_elevator_rod, 0, far_wheel + offset, {.rotation = 90});
    }
}

}  // namespace

void obj_treadmill_plat::create() {
    obj_wall::create();
    extends_past_edge = false;
    depth = platform_depth;
    frame_speed = wheel_speed;
    // Gives the track no length until a start marker sets its end.
    end = position();
}

void obj_treadmill_plat::follow(obj_treadmill_locker& treadmill) {
    // The rider is looked up before the move, while the suit still rests on the deck.
    auto* rider = touching<obj_vacant_suit>(0, -1);
    const Vec2 target = next_position(*this, treadmill);
    // A suit on the deck may be in the way of the target, since it is carried along afterwards; a
    // suit that is not riding blocks the platform. Taking the step back keeps the energy in line
    // with where the platform really is.
    if (touching_at<obj_wall>(target) || (!rider && touching_at<obj_vacant_suit>(target))) {
        treadmill.energy = treadmill.energy_previous;
    } else {
        const Vec2 move = target - position();
        move_to(target);
        if (rider) carry(*this, *rider, move);
    }

    if (position() == previous_position()) {
        game().audio.stop(Elevator);
        iindex = 0;
    } else {
        play_unless_playing(game(), Elevator, 100);
        animate_actor();
    }
}

void obj_treadmill_plat::draw() {
    draw_rods(*this);
    draw_self_actor();
}

void obj_treadmill_plat::on_remove() {
    game().audio.stop(Elevator);
}

void add_track(Catalogue& catalogue) {
    catalogue.object<obj_tplat_end, GameObject>("obj_tplat_end");
    catalogue.object<obj_tplat_start, GameObject>("obj_tplat_start");
    catalogue.object<obj_treadmill_plat, obj_wall>("obj_treadmill_plat");
}
