#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "bosses/gary/on_foot.h"
#include "bosses/gary/pod.h"
#include "bosses/guardian_bullet.h"
#include "core/effects.h"
#include "core/quest.h"
#include "enemies/bomb.h"
#include "walkthrough/goals/reflexes.h"
#include "world/doors/lock_door.h"

namespace walkthrough {

namespace {

constexpr double room_left = 16;
constexpr double room_right = 288;
constexpr double room_middle = 152;
// The pod room's lock doors stand a cell in from its walls, and close the floor between them.
constexpr double pod_room_left = 32;
constexpr double pod_room_right = 272;
constexpr double left_end = pod_room_left + 9;  // Where the suit stands against a door.
constexpr double right_end = pod_room_right - 9;
constexpr double suit_half_width = 7;
constexpr double dash_reach = 99;
constexpr int dash_rest = 30;  // Frames between dashes: the suit's own pause, and one to turn.

/// A press that lasts some frames: a hop held for a height, or a dash with the turn before it.
struct Move {
    int frames_left = 0;
    int way = 0;
    bool dash = false;
    int frame = 0;

    bool running() const { return frames_left > 0; }
    void hop(int held, int side) { *this = {.frames_left = held, .way = side}; }
    void dash_to(int side) { *this = {.frames_left = 2, .way = side, .dash = true}; }
    Keys next() {
        --frames_left;
        ++frame;
        if (dash) return {.side = way, .dash = frame == 2};
        return {.side = way, .jump = true};
    }
};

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

/// Where the shots that come down are.
struct FallingShots {
    std::vector<Vec2> at;
};

FallingShots falling_shots(const Game& game) {
    FallingShots shots;
    for (const auto& shot : game.all<obj_garypod_bullet>()) shots.at.push_back(shot.position());
    for (const auto& shot : game.all<obj_guardian_bullet>()) shots.at.push_back(shot.position());
    for (const auto& shot : game.all<obj_gary_bullet>()) {
        if (shot.dir == 270) shots.at.push_back(shot.position());
    }
    return shots;
}

/// Which way to step out from under the nearest shot coming down, if one is about to land.
int away_from_falling_shots(const obj_player& player, const FallingShots& shots) {
    constexpr double close_by = 14;
    int away = 0;
    double nearest = close_by;
    for (const Vec2 shot : shots.at) {
        const double beside = shot.x - player.x;
        if (shot.y > player.y || std::abs(beside) >= nearest) continue;
        nearest = std::abs(beside);
        away = beside > 0 ? -1 : 1;
    }
    return away;
}

/// What the suit's pilot sees of the pod, and when.
struct PodSight {
    std::int64_t frame = 0;
    PodPhase phase;
    FallingShots shots;
};

/// The pod's hull as it flies: where it is and how it moves.
struct Flight {
    Vec2 at;
    Vec2 speed;  ///< Over a tick.
};

/// Where a pod seen late is by now: a bouncing fall goes on under its gravity, off the floor and
/// the walls; any other move, straight on.
Flight reckon(PodPhase::Move move, Flight seen, int ticks) {
    constexpr double gravity = 0.2;
    constexpr double bounce = 0.95;
    constexpr double resting_y = 154;
    constexpr double leftmost = 54;  // Where the hull meets the doors.
    constexpr double rightmost = 250;
    Flight flight = seen;
    for (int tick = 0; tick < ticks; ++tick) {
        if (move == PodPhase::Move::falling) flight.speed.y += gravity;
        flight.at = flight.at + flight.speed;
        if (move == PodPhase::Move::falling && flight.at.y > resting_y) {
            flight.at.y = resting_y;
            flight.speed.y *= -bounce;
        }
        if (flight.at.x < leftmost || flight.at.x > rightmost) {
            flight.at.x = std::clamp(flight.at.x, leftmost, rightmost);
            flight.speed.x = -flight.speed.x;
        }
    }
    return flight;
}

class PodFighter {
public:
    explicit PodFighter(Pilot& pilot) : pilot_(pilot) {}

    Keys step(const PodSight& sight) {
        const obj_player& player = pilot_.player();
        // How it moved between the last two sights, and where that has taken it since.
        const bool moving_on = last_move_ == sight.phase.move && sight.frame > last_frame_;
        const Vec2 speed =
            moving_on ? (sight.phase.pod - last_pod_) * (1.0 / double(sight.frame - last_frame_))
                      : Vec2{};
        last_move_ = sight.phase.move;
        last_pod_ = sight.phase.pod;
        last_frame_ = sight.frame;
        const auto late = static_cast<int>(pilot_.now() - sight.frame);
        const Flight flight = reckon(sight.phase.move, {sight.phase.pod, speed}, late);
        PodPhase now = sight.phase;
        now.pod = flight.at;
        now.volley_in = std::max(0, now.volley_in - late);
        const bool rising = flight.speed.y < 0;
        const double drift = flight.speed.x;
        const FallingShots& shots = sight.shots;
        ++since_dash_;
        if (!dash_.running() && leap_.frame < 0 && since_dash_ > dash_rest) {
            if (const auto way = dash_way(now, rising, drift)) {
                dash_.dash_to(*way);
                since_dash_ = 0;
            }
        }
        if (dash_.running()) {
            Keys keys = dash_.next();
            keys.shoot = ++frame_ % 6 < 3;
            return keys;
        }
        if (leap_.frame < 0 && must_leap(now, rising)) leap_.begin(now.pod.x < player.x ? -1 : 1);
        Keys keys = leap_.next(player).value_or(Keys{});
        if (leap_.frame < 0) {
            const int dodge = away_from_falling_shots(player, shots);
            const double to_spot = waiting_spot(now, rising, drift) - player.x;
            keys.side = dodge != 0 ? dodge : std::abs(to_spot) > 4 ? sign(to_spot) : 0;
        }
        const bool under_hatch = now.move == PodPhase::Move::hovering &&
                                 now.volley_in > quiet_for && std::abs(now.pod.x - player.x) < 12;
        keys.up = now.move == PodPhase::Move::hovering && now.volley_in > quiet_for;
        keys.shoot = ++frame_ % 6 < 3;
        const bool level = std::abs(now.pod.y - player.y) < 36;
        keys.rocket = (level || under_hatch) && rocket_is_cool(pilot_.game()) && frame_ % 2 == 0;
        return keys;
    }

private:
    /// Under the seat's hatch while the guns are quiet, at the far end of the room while a volley
    /// sweeps toward the middle, clear of the crusher and the floor gun, and away from a bouncing
    /// pod except at the top of a bounce, when it is run under.
    double waiting_spot(const PodPhase& now, bool rising, double drift) const {
        using enum PodPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = now.pod.x - player.x;
        const bool far_left = now.pod.x > 152;
        switch (now.move) {
            case hovering:
                // Where the hatch will be: the pod outruns a suit that chases it.
                return now.volley_in > quiet_for ? now.pod.x + (drift * 16) : far_left ? 32 : 272;
            // Both reach the whole floor: the suit keeps to the nearer end, out of the way of a
            // pod that turns, and dodges the floor gun's shots from there.
            case sweeping:
            case crushing: return player.x < room_middle ? left_end : right_end;
            case returning: return player.x < now.pod.x ? left_end : right_end;
            case falling:
                if (std::abs(gap) >= 72) return far_left ? 32 : 272;
                return now.pod.y < 126 && rising ? now.pod.x + (sign(gap) * 72)
                                                 : player.x - (sign(gap) * 16);
            default: return now.pod.x;
        }
    }

    /// Which way to dash from a pod that is about to come down on the suit or run it down: the end
    /// farther from where the pod is going, so long as it lies clear of it.
    std::optional<int> dash_way(const PodPhase& now, bool rising, double drift) const {
        using enum PodPhase::Move;
        constexpr double clear_of_pod = 46;
        const obj_player& player = pilot_.player();
        const double gap = now.pod.x - player.x;
        const bool low = now.pod.y > 104;
        const bool coming_down = now.move == falling && low && !rising && std::abs(gap) < 44;
        const bool running_at = now.move == sawing && now.pod.y > 120 &&
                                (std::abs(gap) < 40 || (std::abs(gap) < 64 && drift * gap < 0));
        if (!coming_down && !running_at) return std::nullopt;
        const double pod_then = now.pod.x + (drift * 8);
        std::optional<int> best;
        double best_gap = 0;
        for (const int way : {-1, 1}) {
            const double end =
                std::clamp(player.x + (way * dash_reach), pod_room_left + suit_half_width,
                           pod_room_right - suit_half_width);
            const double clear = std::abs(end - pod_then);
            if (clear > clear_of_pod && clear > best_gap) best = way, best_gap = clear;
        }
        return best;
    }

    /// Whether the pod, low on the floor, is about to run into the player.
    bool must_leap(const PodPhase& now, bool rising) const {
        using enum PodPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = std::abs(now.pod.x - player.x);
        const bool low = now.pod.y > 120;
        constexpr double pinned_within = 16;
        const bool pinned =
            player.x < pod_room_left + pinned_within || player.x > pod_room_right - pinned_within;
        if (now.move == sawing) return low && gap < 96;
        return now.move == falling && low && pinned && !rising && gap < 56;
    }

    Pilot& pilot_;
    Leap leap_;
    Move dash_;
    int since_dash_ = dash_rest;
    int frame_ = 0;
    // The sight before this one.
    PodPhase::Move last_move_ = PodPhase::Move::waiting;
    Vec2 last_pod_;
    std::int64_t last_frame_ = 0;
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
        if (pod_phase(*target).move == PodPhase::Move::wrecked) break;
        const Game& game = pilot.game();
        const PodSight sight =
            pilot.seen(PodSight{pilot.now(), pod_phase(*target), falling_shots(game)});
        pilot.act(sight.phase.move == PodPhase::Move::waiting ? Keys{} : fighter.step(sight));
    }
    sit_out_the_end(pilot);
}

// ---- The duel ----

// What the suit reads of the room and of him. He stands 4 px higher than the suit on the floor.
constexpr double from_wall = 24;
constexpr double standoff = 72;    // He stops walking within 80 px.
constexpr double near_reach = 80;  // Nearer, a suit 32 px up makes him jump after it.
constexpr double round_speed = 6;
constexpr double round_reach = suit_half_width + 4;
constexpr double shot_height = 20;  // Rounds within this of the suit's middle would hit it.
constexpr double far_enough = 86;   // Farther from him, a whole jump does not draw him after it.
constexpr int whole_jump = 12;      // Frames the jump is held: 36 px high, 24 ticks over a round.
constexpr int low_hop = 8;          // 31 px high, 20 ticks over a round.
constexpr double hop_lead = 6.5;    // Ticks before a round arrives: by then the suit is over it.

/// How a grenade or flame lies, from the suit.
struct Fire {
    double x = 0;
    double gap = 0;        ///< Its x less the suit's.
    double closing = 0;    ///< Pixels a tick that it comes nearer; below 0 it goes away.
    bool grenade = false;  ///< Still in the air after its throw, before its first bounce.
};

/// What the pilot sees of his fire: his rounds, and the grenades, flames and blasts.
struct DuelSight {
    struct Round {
        Vec2 at;
        double dir = 0;  ///< Degrees.
    };
    struct Hazard {
        double x = 0;
        double moving = 0;  ///< Pixels a tick, to the right.
        bool grenade = false;
    };
    std::vector<Round> rounds;
    std::vector<Hazard> hazards;
};

class DuelFighter {
public:
    explicit DuelFighter(Pilot& pilot) : pilot_(pilot) {}

    Keys step(const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        ++frame_;
        ++since_dash_;
        read_fire();
        Keys keys;
        if (move_.running()) {
            keys = move_.next();
        } else if (player.on_ground()) {
            keys = on_the_floor(him);
        } else {
            keys = in_the_air(him);
        }
        return fire(keys, him);
    }

private:
    Keys on_the_floor(const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        const double gap = him.body.x - player.x;
        const int toward = gap > 0 ? 1 : -1;
        if (const auto dash = dash_way(him)) {
            begin_dash(*dash);
            return move_.next();
        }
        if (must_hop(him)) {
            // Far from him, a whole jump; nearer, one low enough not to draw him after it,
            // pressing toward him so that the rounds of a burst pass under it closer together.
            const bool near = std::abs(gap) < far_enough;
            const bool press_on = near && std::abs(gap) > 50 && round_coming();
            move_.hop(near ? low_hop : whole_jump, press_on ? toward : hop_way(him));
            return move_.next();
        }
        Keys keys{.side = steer(player, where_to_stand(him) - player.x)};
        if (keys.side == 0 && player.facing != toward && std::abs(gap) > 4) keys.side = toward;
        // Standing for a round that comes: a hop straight up meets it when it is expected.
        if (round_coming() && keys.side == -toward) keys.side = 0;
        return keys;
    }

    Keys in_the_air(const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        if (const auto dash = dash_way(him)) {
            begin_dash(*dash);
            return move_.next();
        }
        const double gap = him.body.x - player.x;
        if (round_coming() && std::abs(gap) > 40) return {.side = gap > 0 ? 1 : -1};
        return {.side = steer(player, where_to_stand(him) - player.x)};
    }

    void begin_dash(int way) {
        move_.dash_to(way);
        since_dash_ = 0;
    }
    bool dash_ready() const { return since_dash_ > dash_rest; }

    /// The way to dash, if he or his fire leaves no other way out.
    std::optional<int> dash_way(const GaryPhase& him) const {
        if (!dash_ready()) return std::nullopt;
        if (const auto way = dash_from_him(him)) return way;
        return dash_from_fire(him);
    }

    /// The first way, else the other, that ends clear.
    std::optional<int> either(int first, const GaryPhase& him) const {
        if (ends_clear(first, him)) return first;
        if (ends_clear(-first, him)) return -first;
        return std::nullopt;
    }

    /// Under his rain or about to be, through it to where it has already fallen; cornered by him
    /// on foot, or by his leap coming down, past him.
    std::optional<int> dash_from_him(const GaryPhase& him) const {
        using enum GaryPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = him.body.x - player.x;
        const int toward = gap > 0 ? 1 : -1;
        const bool under_rain = him.move == shooting_down && std::abs(gap) < 30;
        const bool hemmed_in = cornered(him) && std::abs(gap) < 44;
        const bool leapt_at =
            him.move == leaping && std::abs(gap) < 40 && std::abs(him.body.y - player.y) < 40;
        if (under_rain || hemmed_in || leapt_at) return either(toward, him);
        return std::nullopt;
    }

    /// Through a round too near to hop, or a grenade still in its first flight; away from fire at
    /// the feet.
    std::optional<int> dash_from_fire(const GaryPhase& him) const {
        const double gap = him.body.x - pilot_.player().x;
        const int toward = gap > 0 ? 1 : -1;
        if (const auto round = round_coming(); round && *round < 3 && ends_clear(toward, him)) {
            return toward;
        }
        for (const Fire& fire : fires_) {
            const bool flying_at_me = fire.grenade && fire.closing > 0 && std::abs(fire.gap) < 36;
            if (flying_at_me && ends_clear(sign(fire.gap), him)) return sign(fire.gap);
        }
        for (const Fire& fire : fires_) {
            if (!fire.grenade && std::abs(fire.gap) < 18) return either(fire.gap > 0 ? 1 : -1, him);
        }
        return std::nullopt;
    }

    /// Whether a dash that way ends clear of him and of his fire.
    bool ends_clear(int way, const GaryPhase& him) const {
        const obj_player& player = pilot_.player();
        const double end = std::clamp(player.x + (way * dash_reach), room_left + suit_half_width,
                                      room_right - suit_half_width);
        if (std::abs(end - player.x) < dash_reach / 2) return false;
        if (std::abs(end - him.body.x) < 26) return false;
        return std::ranges::none_of(fires_,
                                    [&](const Fire& fire) { return std::abs(fire.x - end) < 24; });
    }

    bool cornered(const GaryPhase& him) const {
        const obj_player& player = pilot_.player();
        const int away = him.body.x > player.x ? -1 : 1;
        const double room = away < 0 ? player.x - room_left : room_right - player.x;
        return room < from_wall + 24;
    }

    bool must_hop(const GaryPhase& him) const {
        if (const auto round = round_coming(); round && *round <= hop_lead) return true;
        for (const Fire& fire : fires_) {
            const double ticks =
                fire.closing > 0.2 ? (std::abs(fire.gap) - 12) / fire.closing : 1e9;
            if (ticks <= 6 || std::abs(fire.gap) < 24) return true;
        }
        (void)him;
        return false;
    }

    /// Over fire, across it; over rounds, straight up.
    int hop_way(const GaryPhase& him) const {
        (void)him;
        for (const Fire& fire : fires_) {
            if (std::abs(fire.gap) < 40) return fire.gap > 0 ? 1 : -1;
        }
        return 0;
    }

    /// Ticks until the nearest round that would strike the suit reaches it, if one comes: where
    /// the suit will be by then is reckoned from its fall.
    std::optional<double> round_coming() const {
        constexpr double gravity = 0.235;
        constexpr double above =
            14;  // From the suit's middle, a round this much higher passes over.
        constexpr double below = 13;
        const obj_player& player = pilot_.player();
        std::optional<double> soonest;
        for (const DuelSight::Round& shot : rounds_) {
            if (shot.dir == 270) continue;
            const double gap = player.x - shot.at.x;
            const int way = shot.dir == 0 ? 1 : -1;
            if (way * gap < -round_reach) continue;
            const double closing = round_speed - (way * player.hspd);
            const double ticks = std::max(0.0, (std::abs(gap) - round_reach) / closing);
            const double t = player.on_ground() ? 0 : ticks;
            const double y = player.y + (player.vspd * t) + (gravity * t * t / 2);
            const double rise = shot.at.y - y;
            if (rise < -above || rise > below) continue;
            if (!soonest || ticks < *soonest) soonest = ticks;
        }
        return soonest;
    }

    void read_fire() {
        DuelSight now;
        for (const auto& shot : pilot_.game().all<obj_gary_bullet>()) {
            now.rounds.push_back({.at = shot.position(), .dir = shot.dir});
        }
        const auto look = [&](const ACTOR& hazard, double moving, bool grenade = false) {
            now.hazards.push_back({.x = hazard.x, .moving = moving, .grenade = grenade});
        };
        for (const auto& grenade : pilot_.game().all<obj_gary_grenade>()) {
            constexpr int thrown_with = 4;
            look(grenade, grenade.x - last_grenade_x_.value_or(grenade.x),
                 grenade.bounces == thrown_with);
            last_grenade_x_ = grenade.x;
        }
        if (!pilot_.game().exists<obj_gary_grenade>()) last_grenade_x_.reset();
        for (const auto& flame : pilot_.game().all<obj_bombflame>()) {
            if (!flame.hasCreatedChild) look(flame, flame.hspd * 0.8);
        }
        for (const auto& blast : pilot_.game().all<obj_grenade_explosion>()) look(blast, 0);

        // Where the fire was when it was seen; where the suit is now.
        const DuelSight seen = pilot_.seen(now);
        const obj_player& player = pilot_.player();
        rounds_ = seen.rounds;
        fires_.clear();
        for (const DuelSight::Hazard& hazard : seen.hazards) {
            const double gap = hazard.x - player.x;
            fires_.push_back({.x = hazard.x,
                              .gap = gap,
                              .closing = -hazard.moving * sign(gap),
                              .grenade = hazard.grenade});
        }
    }

    /// Off to one side of him, a little way off; clear of his fire; away from under him while he
    /// leaps or rains shots down.
    double where_to_stand(const GaryPhase& him) const {
        using enum GaryPhase::Move;
        const obj_player& player = pilot_.player();
        const double gap = him.body.x - player.x;
        const int away = gap > 0 ? -1 : 1;
        // A grenade thrown from farther off comes down short and rolls in low, to be hopped.
        const bool clear_out =
            him.move == shooting_down || him.move == leaping || him.move == throwing;
        const double keep = clear_out ? 120 : standoff;
        double spot = him.body.x + (away * keep);
        for (const Fire& fire : fires_) {
            if (std::abs(fire.x - spot) < 40) spot = fire.x + (sign(spot - fire.x) * 40);
        }
        return std::clamp(spot, room_left + from_wall, room_right - from_wall);
    }

    Keys fire(Keys keys, const GaryPhase& him) {
        const obj_player& player = pilot_.player();
        const bool level = std::abs(him.body.y - player.y) < 24;
        const bool rocket = level && rocket_is_cool(pilot_.game()) && !him.stunned;
        keys.shoot = !rocket && frame_ % 6 < 3;
        keys.rocket = rocket && pilot_.tap();
        keys.up = !level && him.body.y < player.y - 24 && std::abs(him.body.x - player.x) < 24;
        return keys;
    }

    Pilot& pilot_;
    Move move_;
    std::vector<Fire> fires_;
    std::vector<DuelSight::Round> rounds_;
    std::optional<double> last_grenade_x_;
    int frame_ = 0;
    int since_dash_ = dash_rest;
};

void fight_duel(Pilot& pilot) {
    DuelFighter fighter{pilot};
    while (!pilot.game().progress.gary_defeated) {
        const auto* gary = pilot.game().first<obj_boss_gary>();
        const GaryPhase him = pilot.seen(gary ? gary_phase(*gary) : GaryPhase{});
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
