#include "bosses/submarine/submarine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "bosses/submarine/projectiles.h"
#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr double torpedo_reach = 148;  // From the bow to where a torpedo gives out.
constexpr double bow = 16;
constexpr double hull_reach = 26;  // The boss's hull, left of its middle.
constexpr double nearest_x = 36;   // Off the left-hand wall.
constexpr double farthest_x = 76;  // The arms and the bursts of mines reach further right.
constexpr double top_y = 20;
constexpr double bottom_y = 172;
constexpr double candidate_step = 4;
constexpr double sub_speed = 2.4;  // The player's, in any direction.
constexpr double sub_thrust = 0.1;
constexpr double sub_coast = 0.05;  // It slows by this with no key held.
constexpr double close_enough = 2;
constexpr int lookahead = 72;  // Ticks.
constexpr double margin = 4;   // Around each box.
// A sight that comes late is of things that have gone on meanwhile: each threat is also met as far
// on as it goes while the sight was on its way, and, for a sight this late, this many frames more.
constexpr int late_margin = 3;
constexpr double aim_weight = 0.6;     // Per pixel off the target's line.
constexpr double in_line = 8;          // Near enough to its line for a torpedo to hit it.
constexpr double stalled_below = 1.5;  // A speed that shows a key is taking.
constexpr double move_weight = 0.05;

struct Threat {
    platform::Box box;
    Vec2 speed;  ///< Over the last frame.
};

/// What hurts, where it is and how it moves, as anyone watching the screen could tell.
std::vector<Threat> threats(const Game& game) {
    std::vector<Threat> found;
    for (const obj_enemy& enemy : game.all<obj_enemy>()) {
        if (!enemy.visible) continue;
        const platform::Box box = enemy.bounds();
        if (box.empty()) continue;
        found.push_back({box, enemy.position() - enemy.previous_position()});
    }
    return found;
}

/// Whether the player's box, moved by `shift`, meets the threat anywhere on its way from
/// `threat_from` to `threat_to`.
bool meets(const Threat& threat, const platform::Box& player, Vec2 shift, Vec2 threat_from,
           Vec2 threat_to) {
    const double left = threat.box.left + std::min(threat_from.x, threat_to.x) - margin;
    const double right = threat.box.right + std::max(threat_from.x, threat_to.x) + margin;
    const double top = threat.box.top + std::min(threat_from.y, threat_to.y) - margin;
    const double bottom = threat.box.bottom + std::max(threat_from.y, threat_to.y) + margin;
    return left <= player.right + shift.x && player.left + shift.x <= right &&
           top <= player.bottom + shift.y && player.top + shift.y <= bottom;
}

/// The key for one axis: toward the goal, or against the way it goes once it must brake.
int axis_key(double left, double speed) {
    const double stopping = speed * speed / (2 * sub_thrust) + std::abs(speed);
    if (speed * left > 0 && std::abs(left) <= stopping) return -sign(speed);
    return std::abs(left) > close_enough ? sign(left) : 0;
}

/// One tick of the submarine as it steers: the same rule as the game's.
Vec2 drive(Vec2 speed, int side, int rise) {
    const bool coasting = side == 0 && rise == 0;
    const Vec2 target =
        coasting ? Vec2{} : along(direction({}, {double(side), double(rise)}), sub_speed);
    const double thrust = coasting ? sub_coast : sub_thrust;
    return {approach(speed.x, target.x, thrust), approach(speed.y, target.y, thrust)};
}

/// How bad it is to make for that spot: hits to come, the sooner the worse.
double danger(const std::vector<Threat>& all, const obj_player& player, Vec2 goal, int late) {
    std::vector<Vec2> path;
    Vec2 at{};
    Vec2 speed{player.hspd, player.vspd};
    const Vec2 way = goal - player.position();
    for (int tick = 0; tick < lookahead; ++tick) {
        const Vec2 left = way - at;
        speed = drive(speed, axis_key(left.x, speed.x), axis_key(left.y, speed.y));
        at = at + speed;
        path.push_back(at);
    }
    const platform::Box box = player.bounds();
    double total = 0;
    for (const Threat& threat : all) {
        for (int tick = 0; tick < lookahead; ++tick) {
            const Vec2 from = threat.speed * (tick + 1);
            if (!meets(threat, box, path[tick], from, from + threat.speed * late)) continue;
            total += 1000.0 / (1 + tick);
            break;
        }
    }
    return total;
}

/// What the pilot sees of the fight: the boss, and what hurts or can be broken.
struct SubSight {
    std::int64_t frame = 0;  ///< When it was seen.
    Vec2 boss;
    std::vector<Threat> threats;
    std::vector<Vec2> breakables;  ///< What a torpedo can break.
};

SubSight sight_of(const Pilot& pilot, const obj_boss2_sub& sub) {
    const Game& game = pilot.game();
    SubSight sight{
        .frame = pilot.now(), .boss = sub.position(), .threats = threats(game), .breakables = {}};
    for (const obj_enemy& enemy : game.all<obj_enemy>()) {
        const bool breakable = enemy.is<obj_boss2_mine>() || enemy.is<obj_boss2_rocket>() ||
                               enemy.is<obj_boss2_seg_grenade>();
        if (breakable && enemy.visible) sight.breakables.push_back(enemy.position());
    }
    return sight;
}

/// The line to fire along: the nearest thing in front that a torpedo can break, or the boss.
double aim_line(const SubSight& sight, double player_x) {
    double best_x = std::numeric_limits<double>::max();
    double line = sight.boss.y;
    for (const Vec2 breakable : sight.breakables) {
        if (breakable.x < player_x || breakable.x > player_x + bow + torpedo_reach) continue;
        if (breakable.x < best_x) {
            best_x = breakable.x;
            line = breakable.y;
        }
    }
    return line;
}

/// What the pilot's hands did last frame, to tell a press that did not take.
struct Hands {
    Keys held;
    Vec2 speed;
    int shot_timer = 0;
};

/// A key held since last frame that has not sped the submarine up that way did not take: it is
/// let go for a frame and pressed again, as anyone would who saw their boat not answer.
int press_again(int key, int was_held, double speed, double was_speed) {
    const bool took = key * (speed - was_speed) > 0 || key * speed >= stalled_below;
    return key != 0 && key == was_held && !took ? 0 : key;
}

Keys dodge_and_fire(Pilot& pilot, const obj_boss2_sub& sub, Hands& hands) {
    const obj_player& player = pilot.player();
    const SubSight sight = pilot.seen(sight_of(pilot, sub));
    const int age = static_cast<int>(pilot.now() - sight.frame);
    const int late = age > 0 ? age + late_margin : 0;
    const std::vector<Threat>& all = sight.threats;
    const double reach_x =
        std::clamp(sight.boss.x - hull_reach - bow - torpedo_reach + 8, nearest_x, farthest_x);
    const double line = aim_line(sight, player.x);

    Vec2 best = player.position();
    double best_cost = std::numeric_limits<double>::max();
    for (const double x : {reach_x, nearest_x}) {
        for (double y = top_y; y <= bottom_y; y += candidate_step) {
            const Vec2 goal{x, y};
            const double off_line = std::max(0.0, std::abs(y - line) - in_line);
            const double cost = danger(all, player, goal, late) + aim_weight * off_line +
                                move_weight * distance(goal, player.position()) +
                                (x == reach_x ? 0 : aim_weight * (reach_x - x));
            if (cost < best_cost) {
                best_cost = cost;
                best = goal;
            }
        }
    }
    const Vec2 way = best - player.position();
    const int was_rising = int(hands.held.down) - int(hands.held.up);
    // Shooting holds it facing right; a tap to the right turns it back, and another if that one
    // did not take.
    const int side = player.facing < 0 ? (hands.held.side > 0 ? 0 : 1)
                                       : press_again(axis_key(way.x, player.hspd), hands.held.side,
                                                     player.hspd, hands.speed.x);
    const int rise =
        press_again(axis_key(way.y, player.vspd), was_rising, player.vspd, hands.speed.y);
    // Held, the trigger fires again and again; one whose count stands still was missed.
    const bool trigger_took = !hands.held.shoot || player.sub_shoot_timer != hands.shot_timer;
    const Keys keys{
        .side = side, .up = rise < 0, .down = rise > 0, .shoot = player.facing > 0 && trigger_took};
    hands = {
        .held = keys, .speed = {player.hspd, player.vspd}, .shot_timer = player.sub_shoot_timer};
    return keys;
}

void fight_submarine(Pilot& pilot) {
    Hands hands;
    while (const auto* sub = pilot.game().first<obj_boss2_sub>()) {
        const bool fighting = sub_phase(*sub).move != SubPhase::Move::waiting;
        pilot.act(fighting ? dodge_and_fire(pilot, *sub, hands) : Keys{});
    }
    // The wreck starts the scene after the fight, which gives control back at its end.
    pilot.act();
}

}  // namespace

Goal beat_submarine() {
    return {.text = "beat the submarine", .pursue = fight_submarine, .patience = long_fight};
}

}  // namespace walkthrough
