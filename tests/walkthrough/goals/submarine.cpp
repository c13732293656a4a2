#include "bosses/submarine/submarine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bosses/submarine/projectiles.h"
#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr double torpedo_reach = 140;  // From the bow to where a torpedo gives out.
constexpr double bow = 16;
constexpr double hull_reach = 26;  // The boss's hull, left of its middle.
constexpr double nearest_x = 36;   // Off the left-hand wall.
constexpr double farthest_x = 76;  // The arms and the bursts of mines reach further right.
constexpr double top_y = 20;
constexpr double bottom_y = 172;
constexpr double candidate_step = 4;
constexpr double sub_speed = 2.4;  // The player's, in any direction.
constexpr int lookahead = 48;      // Ticks.
constexpr int look_step = 2;
constexpr double margin = 5;        // Around each box.
constexpr double aim_weight = 0.6;  // Per pixel off the target's line.
constexpr double move_weight = 0.1;
constexpr double deadband = 1.5;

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

bool meets(const Threat& threat, const platform::Box& player, Vec2 shift, Vec2 threat_shift) {
    return threat.box.left + threat_shift.x - margin <= player.right + shift.x &&
           player.left + shift.x <= threat.box.right + threat_shift.x + margin &&
           threat.box.top + threat_shift.y - margin <= player.bottom + shift.y &&
           player.top + shift.y <= threat.box.bottom + threat_shift.y + margin;
}

/// How bad it is to make for that height: hits to come, the sooner the worse.
double danger(const std::vector<Threat>& all, const platform::Box& player, double dx, double dy) {
    double total = 0;
    for (const Threat& threat : all) {
        for (int tick = 0; tick <= lookahead; tick += look_step) {
            const double reach = sub_speed * tick;
            const Vec2 shift{std::clamp(dx, -reach, reach), std::clamp(dy, -reach, reach)};
            if (!meets(threat, player, shift, threat.speed * tick)) continue;
            total += 1000.0 / (1 + tick);
            break;
        }
    }
    return total;
}

/// The line to fire along: the nearest thing in front that a torpedo can break, or the boss.
double aim_line(const Game& game, const obj_boss2_sub& sub, double player_x) {
    double best_x = std::numeric_limits<double>::max();
    double line = sub.y;
    for (const obj_enemy& enemy : game.all<obj_enemy>()) {
        const bool breakable = enemy.is<obj_boss2_mine>() || enemy.is<obj_boss2_rocket>() ||
                               enemy.is<obj_boss2_seg_grenade>();
        if (!breakable || !enemy.visible || enemy.x < player_x ||
            enemy.x > player_x + torpedo_reach)
            continue;
        if (enemy.x < best_x) {
            best_x = enemy.x;
            line = enemy.y;
        }
    }
    return line;
}

Keys dodge_and_fire(const Pilot& pilot, const obj_boss2_sub& sub) {
    const obj_player& player = pilot.player();
    const std::vector<Threat> all = threats(pilot.game());
    const platform::Box box = player.bounds();
    const double goal_x =
        std::clamp(sub.x - hull_reach - bow - torpedo_reach + 20, nearest_x, farthest_x);
    const double line = aim_line(pilot.game(), sub, player.x);

    double best_y = player.y;
    double best_cost = std::numeric_limits<double>::max();
    for (double y = top_y; y <= bottom_y; y += candidate_step) {
        const double cost = danger(all, box, goal_x - player.x, y - player.y) +
                            aim_weight * std::abs(y - line) + move_weight * std::abs(y - player.y);
        if (cost < best_cost) {
            best_cost = cost;
            best_y = y;
        }
    }
    const double dx = goal_x - player.x;
    const double dy = best_y - player.y;
    return {.side = std::abs(dx) > deadband ? sign(dx) : (player.facing < 0 ? 1 : 0),
            .up = dy<-deadband, .down = dy> deadband,
            .shoot = player.facing > 0};
}

void fight_submarine(Pilot& pilot) {
    while (const auto* sub = pilot.game().first<obj_boss2_sub>()) {
        const bool fighting = sub_phase(*sub).move != SubPhase::Move::waiting;
        pilot.act(fighting ? dodge_and_fire(pilot, *sub) : Keys{});
    }
    // The wreck starts the scene after the fight, which gives control back at its end.
    pilot.act();
}

}  // namespace

Goal beat_submarine() {
    return {.text = "beat the submarine", .pursue = fight_submarine, .patience = long_fight};
}

}  // namespace walkthrough
