#include <cmath>
#include <string_view>

#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"
#include "world/platforms/bridge.h"

namespace walkthrough {

namespace {

constexpr double gun_range = 88;
constexpr double rocket_range = 176;
constexpr double shot_radius = 6;
constexpr double fighting_distance = 56;

/// Shots only crack a rockswimmer, as one or two of them show: it is left to swim. Nor does
/// anything but its owner's fall break the punchbot's glove: the shots are for the owner.
bool can_be_killed(const obj_enemy& enemy) {
    const std::string_view type = enemy.type().name;
    return enemy.visible && !enemy.e_null && enemy.stun_state != enemy_state_stun_invul &&
           type != "obj_rockswimmer" && type != "obj_punchbot_fist";
}

bool in_plain_sight(const obj_player& player, Vec2 point) {
    const auto* wall = player.game().on_line<obj_wall>(player.position(), point);
    return !wall || wall->touching<obj_bridgenode>();
}

bool spans(double low, double high, double line) {
    return line >= low - shot_radius && line <= high + shot_radius;
}

/// Closes in on a foe that is not in the sights, or backs off from one that is too near.
Keys stalk(const Pilot& pilot, const obj_enemy& foe) {
    const obj_player& player = pilot.player();
    const Vec2 gap = foe.position() - player.position();
    const bool overhead = gap.y < -2 * cell_size;
    const double keep = overhead || !in_plain_sight(player, foe.position()) ? 0 : fighting_distance;
    const int side = steer(player, gap.x - keep * sign(gap.x));
    const bool hops = player.on_ground() ? player.blocked(side * 2, -shot_radius) && pilot.tap()
                                         : player.vspd < 0;
    return {.side = side, .jump = hops};
}

void fight(Pilot& pilot) {
    const Game& game = pilot.game();
    while (true) {
        if (const obj_enemy* foe = nearest_foe(pilot)) {
            pilot.act(aim_at(pilot, *foe).value_or(stalk(pilot, *foe)));
        } else if (game.exists<obj_door1_U>()) {
            pilot.act();
        } else {
            return;
        }
    }
}

}  // namespace

bool rocket_is_cool(const Game& game) {
    return game.progress.can(ability::rockets) && game.run.rocket_is_ready &&
           game.run.rocket_heat + game.progress.rocket_cost < 1;
}

const obj_enemy* nearest_foe(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    const obj_enemy* nearest = nullptr;
    for (const obj_enemy& enemy : pilot.game().all<obj_enemy>()) {
        if (!can_be_killed(enemy) || !enemy.in_view(0)) continue;
        if (!nearest || player.gap_to(enemy) < player.gap_to(*nearest)) nearest = &enemy;
    }
    return nearest;
}

std::optional<Keys> aim_at(const Pilot& pilot, const obj_enemy& enemy) {
    const obj_player& player = pilot.player();
    const Box box = enemy.bounds();
    const Vec2 gap = enemy.position() - player.position();
    const bool rocket = rocket_is_cool(pilot.game()) && enemy.hp > 2;
    const double range = rocket ? rocket_range : gun_range;

    Keys keys{.shoot = !rocket && pilot.tap(), .rocket = rocket && pilot.tap()};
    if (spans(box.top, box.bottom, player.y) && std::abs(gap.x) < range) {
        if (!in_plain_sight(player, {enemy.x, player.y})) return std::nullopt;
        if (sign(gap.x) != player.facing) keys.side = sign(gap.x);
        return keys;
    }
    if (spans(box.left, box.right, player.x + 5 * player.facing) && gap.y < 0 && -gap.y < range) {
        if (!in_plain_sight(player, {player.x, enemy.y})) return std::nullopt;
        keys.up = true;
        return keys;
    }
    return std::nullopt;
}

bool defend(Pilot& pilot) {
    // A boss is fought by its own goal: a walk that stood to trade shots with it would stand in
    // its fire.
    if (!pilot.in_suit() || !pilot.player().on_ground() || pilot.game().run.boss_hud_active) {
        return false;
    }
    const obj_enemy* foe = nearest_foe(pilot);
    const auto keys = foe ? aim_at(pilot, *foe) : std::nullopt;
    if (keys) pilot.act(*keys);
    return keys.has_value();
}

Goal shoot_until_clear() {
    return {.text = "shoot until the room is clear", .pursue = fight, .patience = long_fight};
}

}  // namespace walkthrough
