#pragma once

// What the pod's states share: where the hull, the gun and the crusher sit under the target, the
// counting of hits, and the starts of the attacks that one state hands to another. Only the pod's
// own files include this.

#include <numbers>

#include "bosses/gary/pod.h"

namespace garypod {

using Gary = obj_boss_gary_pod_weak;

inline constexpr double seat_above_pod = 20;  ///< Gary sits this far above the hull's centre.
inline constexpr double machine_below = 49;   ///< And the gun this far below him.
inline constexpr int most_rise = 64;
inline constexpr double hover_drift = 0.25;
inline constexpr double loss_per_attack = 20;  ///< Taken in one attack, it moves on to the next.
inline constexpr int bounce_shake = 20;
inline constexpr double fold_rate = 0.1;
inline constexpr int loud = 100;

inline obj_boss_gary_pod& pod_of(Gary& gary) {
    return *gary.pod;
}

inline void track_hits(Gary& gary) {
    if (same(gary.hp, gary.hp_last)) return;
    gary.hp_lost_this_state += gary.hp_last - gary.hp;
    gary.hp_last = gary.hp;
}

/// The hull sits under the seat, and the gun under the hull.
inline void seat(Gary& gary) {
    if (gary.pod) gary.pod->move_to({gary.x, gary.y + seat_above_pod});
    if (gary.machine) gary.machine->move_to({gary.x, gary.y + machine_below});
}

inline void follow_pod(Gary& gary) {
    gary.move_to({gary.pod->x, gary.pod->y - seat_above_pod});
}

inline Vec2 this_ticks_move(const GameObject& body) {
    return body.position() - body.previous_position();
}

/// Whether a sprite shown at a frame speed has reached its end.
inline bool played_out(const ACTOR& actor) {
    return actor.iindex + actor.frame_speed > actor.last_frame();
}

inline void random_sweep_start(Gary& gary) {
    gary.angle = gary.random().one_in(2) ? 0 : 6 * std::numbers::pi;
}

void hide_crusher(Gary& gary);

// ---- The starts of the attacks ----

/// From the hover: the pod drops into its bouncing fall (pod_saw.cpp).
void begin_fall(Gary& gary);
/// Back at the hover point, once badly hurt: it takes up the crusher (pod_desperate.cpp).
void begin_crusher(Gary& gary);
/// Or the gun folds out under it (pod_desperate.cpp).
void begin_machine_gun(Gary& gary);

}  // namespace garypod
