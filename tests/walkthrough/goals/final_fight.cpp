#include <cmath>

#include "bosses/gary/on_foot.h"
#include "bosses/gary/pod.h"
#include "bosses/guardian_bullet.h"
#include "core/quest.h"
#include "enemies/bomb.h"
#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

// ---- The pod ----

constexpr int quiet_for = 25;  // Ticks of a hover's quiet left that are worth a shot at the hatch.

/// A jump and a spin over something low, down on its far side.
struct Leap {
    int frame = -1;  ///< Frames into it; -1 on foot.
    int way = 1;

    void begin(int side) {
        frame = 0;
        way = side;
    }
    /// The keys of its next frame, or none once it is over.
    std::optional<Keys> next(const obj_player& player) {
        if (frame < 0) return std::nullopt;
        const Keys keys{.side = way, .jump = frame < 4 || (frame >= 6 && frame < 26)};
        if (++frame > 75 || (frame > 30 && player.on_ground())) frame = -1;
        return keys;
    }
};

/// Which way to step out from under the nearest shot coming down, if one is about to land.
int away_from_falling_shots(const Pilot& pilot) {
    constexpr double close_by = 14;
    const obj_player& player = pilot.player();
    int away = 0;
    double nearest = close_by;
    const auto look = [&](const obj_enemy& shot) {
        const double beside = shot.x - player.x;
        if (shot.y > player.y || std::abs(beside) >= nearest) return;
        nearest = std::abs(beside);
        away = beside > 0 ? -1 : 1;
    };
    for (const auto& shot : pilot.game().all<obj_garypod_bullet>()) look(shot);
    for (const auto& shot : pilot.game().all<obj_guardian_bullet>()) look(shot);
    for (const auto& shot : pilot.game().all<obj_gary_bullet>()) {
        if (shot.dir == 270) look(shot);
    }
    return away;
}

class PodFighter {
public:
    explicit PodFighter(Pilot& pilot) : pilot_(pilot) {}

    Keys step(const PodPhase& now) {
        const obj_player& player = pilot_.player();
        const bool rising = now.pod.y < last_pod_y_;
        last_pod_y_ = now.pod.y;
        if (leap_.frame < 0 && must_leap(now, rising)) leap_.begin(now.pod.x < player.x ? -1 : 1);
        Keys keys = leap_.next(player).value_or(Keys{});
        if (leap_.frame < 0) {
            const int dodge = away_from_falling_shots(pilot_);
            const double to_spot = waiting_spot(now, rising) - player.x;
            keys.side = dodge != 0 ? dodge : std::abs(to_spot) > 4 ? sign(to_spot) : 0;
        }
        keys.up = now.move == PodPhase::Move::hovering && now.volley_in > quiet_for;
        keys.shoot = ++frame_ % 6 < 3;
        const bool level = std::abs(now.pod.y - player.y) < 36;
        keys.rocket = level && pilot_.game().run.rocket_heat < 0.4 && frame_ % 2 == 0;
        return keys;
    }

private:
    /// Under the seat's hatch while the guns are quiet, at the far end of the room while a volley
    /// sweeps toward the middle, clear of the crusher and the floor gun, and away from a bouncing
    /// pod except at the top of a bounce, when it is run under.
    double waiting_spot(const PodPhase& now, bool rising) const {
        using enum PodPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = now.pod.x - player.x;
        const bool far_left = now.pod.x > 152;
        switch (now.move) {
            case hovering: return now.volley_in > quiet_for ? now.pod.x : far_left ? 32 : 272;
            case sweeping:
            case returning: return far_left ? 40 : 264;
            case crushing: return now.crusher_x + (now.crusher_x > 152 ? -64 : 64);
            case falling:
                if (std::abs(gap) >= 72) return far_left ? 32 : 272;
                return now.pod.y < 126 && rising ? now.pod.x + (sign(gap) * 72)
                                                 : player.x - (sign(gap) * 16);
            default: return now.pod.x;
        }
    }

    /// Whether the pod, low on the floor, is about to run into the player.
    bool must_leap(const PodPhase& now, bool rising) const {
        using enum PodPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = std::abs(now.pod.x - player.x);
        const bool low = now.pod.y > 120;
        const bool pinned = player.x < 48 || player.x > 256;
        if (now.move == sawing) return low && gap < 96;
        return now.move == falling && low && pinned && !rising && gap < 56;
    }

    Pilot& pilot_;
    Leap leap_;
    int frame_ = 0;
    double last_pod_y_ = 0;
};

/// Through the outro, and the doors that open behind it.
void sit_out_the_end(Pilot& pilot) {
    const Game& game = pilot.game();
    const auto scene_runs = [&] {
        const auto* quest = game.first<obj_controller>();
        return quest && quest->state;
    };
    while (scene_runs() || game.exists<obj_door1_U>() || game.exists<obj_door_auto_U>()) {
        pilot.act();
    }
}

void fight_pod(Pilot& pilot) {
    PodFighter fighter{pilot};
    while (const auto* target = pilot.game().first<obj_boss_gary_pod_weak>()) {
        const PodPhase now = pod_phase(*target);
        if (now.move == PodPhase::Move::wrecked) break;
        pilot.act(now.move == PodPhase::Move::waiting ? Keys{} : fighter.step(now));
    }
    sit_out_the_end(pilot);
}

// ---- The duel ----

constexpr double keep_away = 96;  // Beyond his reach on foot, well inside the gun's.
constexpr double round_speed = 6;
constexpr double round_reach = 14;  // From a round's centre to the suit's, as they touch.
constexpr double jump_before = 8;   // Ticks before a round arrives: the suit is high by then.
constexpr double stand_for = 120;   // A round this near is waited for, standing.
constexpr double shot_height = 28;  // Rounds within this of the suit's middle would hit it.
constexpr double from_wall = 40;
constexpr double hop_over = 20;    // A grenade or a flame this near is jumped.
constexpr double beside_him = 16;  // Nearer, the suit is under him.
constexpr double room_left = 16;
constexpr double room_right = 288;

/// The nearest pistol round coming at the suit at its height, as a distance; none if none.
std::optional<double> round_coming(const Pilot& pilot) {
    const obj_player& player = pilot.player();
    std::optional<double> nearest;
    for (const auto& shot : pilot.game().all<obj_gary_bullet>()) {
        if (shot.dir == 270 || std::abs(shot.y - player.y) > shot_height) continue;
        const double gap = player.x - shot.x;
        const bool coming = (shot.dir == 0) == (gap > 0);
        if (coming && (!nearest || std::abs(gap) < *nearest)) nearest = std::abs(gap);
    }
    return nearest;
}

/// Where the nearest grenade or flame lies, if one is near enough to matter.
std::optional<double> fire_near(const Pilot& pilot, double too_near, bool flames = true) {
    const obj_player& player = pilot.player();
    std::optional<double> nearest;
    const auto look = [&](const ACTOR& hazard) {
        if (std::abs(hazard.x - player.x) < too_near &&
            (!nearest || std::abs(hazard.x - player.x) < std::abs(*nearest - player.x))) {
            nearest = hazard.x;
        }
    };
    for (const auto& grenade : pilot.game().all<obj_gary_grenade>()) look(grenade);
    if (!flames) return nearest;
    for (const auto& flame : pilot.game().all<obj_bombflame>()) look(flame);
    return nearest;
}

class DuelFighter {
public:
    explicit DuelFighter(Pilot& pilot) : pilot_(pilot) {}

    Keys step(const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        ++frame_;
        if (auto keys = leap_.next(player)) return fire(*keys, him);

        const double gap = him.body.x - player.x;
        double spot = where_to_stand(him);
        if (const auto fire_at = fire_near(pilot_, keep_away / 2)) {
            spot = player.x - (sign(*fire_at - player.x) * keep_away);
        }
        Keys keys{.side = steer(player, spot - player.x)};
        dodge_rounds(keys);
        // Turned to him, to shoot, when not on the move.
        if (keys.side == 0 && player.facing != sign(gap) && std::abs(gap) > 4) {
            keys.side = sign(gap);
        }
        return fire(keys, him);
    }

private:
    /// Out of his reach: away from under him while he leaps or rains shots down (pinned to a wall,
    /// under him and out the other side, in a gap between two of the shots), and otherwise a
    /// little way off, slipping past him when cornered.
    double where_to_stand(const GaryPhase& him) {
        using enum GaryPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = him.body.x - player.x;
        if (him.move == shooting_down || him.move == leaping) {
            const int away = gap > 0 ? -1 : 1;
            const double room = away < 0 ? player.x - room_left : room_right - player.x;
            const bool pinned = room < from_wall && std::abs(gap) > beside_him;
            if (pinned && (crossing_ || rain_leaves_a_gap(him.body.x))) {
                crossing_ = std::abs(gap) < keep_away / 2;
                return him.body.x + (sign(gap) * keep_away);
            }
            return pinned ? player.x : player.x + (away * keep_away);
        }
        if (std::abs(gap) >= keep_away) return player.x;
        const double spot = him.body.x - (sign(gap) * keep_away);
        if (spot >= room_left + from_wall && spot <= room_right - from_wall) return spot;
        if (player.on_ground()) leap_.begin(sign(gap));
        return him.body.x + (sign(gap) * keep_away);
    }

    /// Rounds in a burst come six ticks apart: standing still, one jump clears them all. A
    /// grenade at the suit's feet is jumped too.
    void dodge_rounds(Keys& keys) {
        const obj_player& player = pilot_.player();
        const auto coming = round_coming(pilot_);
        if (coming && *coming < stand_for && player.on_ground()) keys.side = 0;
        const double arrives = coming ? (*coming - round_reach) / round_speed : 1e9;
        const bool grenade_at_feet = fire_near(pilot_, hop_over, false).has_value();
        if ((arrives < jump_before || grenade_at_feet) && player.on_ground()) keys.jump = true;
        if (!player.on_ground() && player.vspd < 0 && jumping_) keys.jump = true;
        jumping_ = keys.jump;
    }

    /// Whether the column of shots under him has a space in it that the suit, running through,
    /// would meet as it passes.
    bool rain_leaves_a_gap(double column) const {
        constexpr double beside = 14;
        constexpr double space_above = 56;  // Six ticks of a falling shot, and the suit's height.
        const obj_player& player = pilot_.player();
        for (const auto& shot : pilot_.game().all<obj_gary_bullet>()) {
            const bool over = shot.y > player.y - space_above && shot.y < player.y + 12;
            if (shot.dir == 270 && std::abs(shot.x - column) < beside && over) return false;
        }
        return true;
    }

    Keys fire(Keys keys, const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        const bool level = std::abs(him.body.y - player.y) < shot_height;
        const bool rocket = level && rocket_is_cool(pilot_.game()) && !him.stunned;
        keys.shoot = !rocket && frame_ % 6 < 3;
        keys.rocket = rocket && pilot_.tap();
        keys.up = !level && him.body.y < player.y;
        return keys;
    }

    Pilot& pilot_;
    Leap leap_;
    int frame_ = 0;
    bool jumping_ = false;
    bool crossing_ = false;  ///< Under the rain, on the way through.
};

void fight_duel(Pilot& pilot) {
    DuelFighter fighter{pilot};
    while (!pilot.game().progress.gary_defeated) {
        const auto* gary = pilot.game().first<obj_boss_gary>();
        const GaryPhase him = gary ? gary_phase(*gary) : GaryPhase{};
        const bool fighting =
            gary &&
            (him.move == GaryPhase::Move::pursuing || him.move == GaryPhase::Move::leaping ||
             him.move == GaryPhase::Move::shooting_down || him.move == GaryPhase::Move::throwing);
        pilot.act(fighting ? fighter.step(him) : Keys{});
    }
    sit_out_the_end(pilot);
}

}  // namespace

Goal beat_pod() {
    return {.text = "beat the pod", .pursue = fight_pod, .patience = 3 * long_fight};
}

Goal beat_duel() {
    return {.text = "beat the copy on foot", .pursue = fight_duel, .patience = long_fight};
}

}  // namespace walkthrough
