#include "bosses/vent/vent_boss.h"

#include <cmath>

#include "player/turret.h"
#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

constexpr double shot_ticks = 18;  // From a release to the boss, near enough.
constexpr double line_slack = 12;

const obj_boss_vent* boss_of(const Pilot& pilot) {
    return pilot.game().first<obj_boss_vent>();
}

/// Fires when the boss will cross the turret's line; the charge is held until then.
Keys fire_from_turret(const obj_player& player, const VentPhase& phase) {
    const Vec2 ahead = phase.position + phase.drift * shot_ticks;
    const Vec2 gap = ahead - player.position();
    const Vec2 heading = along(player.turret_shoot_direction);
    const double off_line = std::abs(gap.x * heading.y - gap.y * heading.x);
    const bool charged = player.turret_shoot_energy >= player.turret_shoot_energy_max;
    return {.shoot = !charged || off_line > line_slack};
}

/// The nearest turret that works.
int toward_turret(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    const obj_vacant_turret* best = nullptr;
    for (const auto& turret : pilot.game().all<obj_vacant_turret>()) {
        if (turret.turret_is_damaged) continue;
        if (!best || std::abs(turret.x - player.x) < std::abs(best->x - player.x)) best = &turret;
    }
    return best ? sign(best->x - player.x) : -1;
}

Keys fight_step(const Pilot& pilot, const VentPhase& phase) {
    using enum VentPhase::Move;
    const obj_player& player = pilot.player();
    if (player.vehicle == vehicle_kind::turret) return fire_from_turret(player, phase);
    // A key held down through a missed press would leave the cat standing under the spray: a
    // person sees it stand, lets go and presses again.
    if (player.hspd == 0 && !pilot.tap()) return {};
    // The beam reaches every turret and nearly all the floor, but its ends stop short of a cat
    // pressed against a side wall: it waits a laser out against the left one.
    if (phase.move == winding_up || phase.move == sweeping) return {.side = -1};
    return {.side = toward_turret(pilot)};
}

void fight_vent_boss(Pilot& pilot) {
    while (const auto* boss = boss_of(pilot)) {
        pilot.act(fight_step(pilot, pilot.seen(vent_phase(*boss))));
    }
    // The outro, and the doors that open behind it.
    while (pilot.game().exists<obj_door1_U>() || pilot.game().exists<obj_door_auto_U>()) {
        pilot.act();
    }
}

}  // namespace

Goal beat_vent_boss() {
    return {.text = "beat the vent boss", .pursue = fight_vent_boss, .patience = long_fight};
}

}  // namespace walkthrough
