#include "bosses/walker/walker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "bosses/walker/projectiles.h"
#include "walkthrough/goals/reflexes.h"
#include "world/services.h"

namespace walkthrough {

namespace {

constexpr double middle = screen_width / 2.0;
constexpr double post_from_middle = 75;  // Its jumps pass overhead there.
constexpr double at_post = 8;
constexpr double under_it = 14;
constexpr int about_to_jump = 20;  // Ticks left of its rest.

// The grenades hop about the floor, and a person reads where their arcs will take them.
constexpr double grenade_gravity = 0.075;
constexpr double grenade_bounce = 2.3;
constexpr double grenade_keep = 0.8;  // Of its sideways speed, at each bounce.
constexpr double grenade_half = 3;
constexpr double room_left = 16;
constexpr double room_right = 288;
constexpr double suit_left = 7;  // Its box, from its middle.
constexpr double suit_right = 6;
constexpr double suit_top = 12;
constexpr double suit_speed = 2.5;
constexpr double suit_acc = 0.2;
constexpr double dodge_margin = 3;
constexpr int lookahead = 60;  // Ticks.
constexpr double spot_step = 6;

struct Lob {
    Vec2 at;
    Vec2 speed;
    int fuse = 0;
};

/// What the suit's pilot sees of it.
struct WalkerSight {
    WalkerPhase phase;
    double x = 0;
    std::int64_t frame = 0;
    std::vector<Lob> grenades;
};

/// One tick of a grenade's hops, over a flat floor between the walls.
void fly(Lob& lob, double floor) {
    if (lob.at.x + lob.speed.x - grenade_half < room_left ||
        lob.at.x + lob.speed.x + grenade_half > room_right) {
        lob.speed.x = -lob.speed.x;
    } else {
        lob.at.x += lob.speed.x;
    }
    if (lob.speed.y > 0 && lob.at.y + lob.speed.y + grenade_half > floor) {
        lob.speed.y = -grenade_bounce;
        lob.speed.x *= grenade_keep;
    } else {
        lob.at.y += lob.speed.y;
    }
    lob.speed.y += grenade_gravity;
    --lob.fuse;
}

/// The first tick at which a suit that walks from where it is toward `spot` and waits there, or
/// hops there, meets a grenade, if it does within the look ahead.
int first_meeting(const obj_player& player, double spot, std::vector<Lob> grenades,
                  bool hop = false) {
    constexpr double jump_speed = 4.5;
    constexpr double gravity = 0.235;
    const double floor = player.y + suit_top - 1;
    double x = player.x;
    double speed = player.hspd;
    double rise = 0;  // Above the floor, in a hop.
    double rising = hop ? jump_speed : 0;
    for (int tick = 1; tick <= lookahead; ++tick) {
        rise = std::max(0.0, rise + rising);
        rising = rise > 0 ? rising - gravity : 0;
        const double left = spot - x;
        const double stopping = speed * speed / (2 * suit_acc);
        const int key = std::abs(left) <= stopping ? 0 : sign(left);
        speed = approach(speed, suit_speed * key, suit_acc);
        x += speed;
        for (Lob& lob : grenades) {
            if (lob.fuse <= 0) continue;
            fly(lob, floor);
            const bool across = lob.at.x + grenade_half + dodge_margin > x - suit_left &&
                                lob.at.x - grenade_half - dodge_margin < x + suit_right;
            const double top = player.y - rise - suit_top;
            const double bottom = player.y - rise + suit_top;
            const bool level = lob.at.y + grenade_half + dodge_margin > top &&
                               lob.at.y - grenade_half - dodge_margin < bottom;
            if (across && level) return tick;
        }
    }
    return std::numeric_limits<int>::max();
}

/// The spot nearest to the one it wants that no grenade will reach while it goes there and waits;
/// failing that, the one that a grenade reaches last. None when the spot it wants is safe.
std::optional<double> clear_of_grenades(const obj_player& player, double wanted,
                                        const std::vector<Lob>& grenades) {
    if (grenades.empty() || first_meeting(player, wanted, grenades) > lookahead) return {};
    std::optional<double> best;
    int best_meeting = 0;
    double best_gap = 0;
    for (double spot = room_left + suit_left + 1; spot < room_right - suit_right;
         spot += spot_step) {
        const int meeting = first_meeting(player, spot, grenades);
        const double gap = std::abs(spot - wanted);
        if (!best || meeting > best_meeting || (meeting == best_meeting && gap < best_gap)) {
            best = spot;
            best_meeting = meeting;
            best_gap = gap;
        }
    }
    return best;
}

/// Where the grenades seen late are by now.
std::vector<Lob> grenades_now(const Pilot& pilot, const WalkerSight& walker) {
    const obj_player& player = pilot.player();
    std::vector<Lob> grenades = walker.grenades;
    const auto late = static_cast<int>(pilot.now() - walker.frame);
    for (Lob& lob : grenades) {
        for (int tick = 0; tick < late; ++tick) fly(lob, player.y + suit_top - 1);
    }
    return grenades;
}

WalkerSight sight_of(const Pilot& pilot, const obj_boss1& boss) {
    WalkerSight sight{.phase = walker_phase(boss), .x = boss.x, .frame = pilot.now()};
    for (const auto& grenade : pilot.game().all<obj_boss1_grenade>()) {
        sight.grenades.push_back({.at = grenade.position(),
                                  .speed = {grenade.hspd, grenade.vspd},
                                  .fuse = grenade.fuse});
    }
    return sight;
}

/// While it rides the rails, its beams spare the walls.
Keys fire_from_wall(const Pilot& pilot, const WalkerSight& walker) {
    const obj_player& player = pilot.player();
    const bool rocket = std::abs(walker.x - player.x) < under_it && rocket_is_cool(pilot.game());
    return {.side = player.x > middle ? 1 : -1,
            .up = true,
            .shoot = !rocket && pilot.tap(),
            .rocket = rocket && pilot.tap()};
}

Keys hop_and_fire(const Pilot& pilot, const WalkerSight& walker) {
    const obj_player& player = pilot.player();
    const int toward = sign(walker.x - player.x);
    const double to_post = middle + (player.x > middle ? 1 : -1) * post_from_middle - player.x;
    const WalkerPhase& phase = walker.phase;
    const bool resting = phase.move == WalkerPhase::Move::resting;
    const bool rocket = resting && player.facing == toward && rocket_is_cool(pilot.game());
    const bool hop = resting && phase.rest_left > about_to_jump;

    Keys keys{.jump = hop && (!player.on_ground() || pilot.tap()),
              .shoot = !rocket && pilot.tap(),
              .rocket = rocket && pilot.tap()};
    // Out from under a grenade's arc, and no hop into one.
    const std::vector<Lob> grenades = grenades_now(pilot, walker);
    if (keys.jump && player.on_ground() &&
        first_meeting(player, player.x, grenades, true) <= lookahead) {
        keys.jump = false;
    }
    if (const auto spot = clear_of_grenades(player, player.x + to_post, grenades)) {
        keys.jump = false;
        keys.side = std::abs(*spot - player.x) > 2 ? sign(*spot - player.x) : 0;
        return keys;
    }
    if (std::abs(to_post) > at_post) {
        keys.side = sign(to_post);
    } else if (player.facing != toward) {
        keys.side = toward;
    }
    return keys;
}

void fight_walker(Pilot& pilot) {
    // In from the door until it shuts and the walker wakes; its scene leaves the suit where the
    // fight begins.
    constexpr Place inside{2, 11};
    const auto asleep = [&] {
        return !pilot.game().run.boss_hud_active &&
               get_room_state(pilot.game()) != RoomState::cleared;
    };
    while (asleep()) pilot.act(stride(pilot, way_to(pilot, inside).x));
    while (const auto* boss = pilot.game().first<obj_boss1>()) {
        const WalkerSight walker = pilot.seen(sight_of(pilot, *boss));
        const bool riding = walker.phase.move == WalkerPhase::Move::riding;
        pilot.act(riding ? fire_from_wall(pilot, walker) : hop_and_fire(pilot, walker));
    }
}

}  // namespace

Goal beat_walker() {
    return {.text = "beat the walker", .pursue = fight_walker, .patience = long_fight};
}

}  // namespace walkthrough
