#pragma once

// What the goals are made of.

#include "enemies/enemy.h"
#include "walkthrough/goals/goals.h"

namespace walkthrough {

/// The side to hold so as to come to rest `distance` pixels to the right.
int steer(const obj_player& player, double distance);
/// The keys that walk there, with a hop onto anything up to a cell high.
Keys stride(const Pilot& pilot, double distance);
/// From the player's feet to a place.
Vec2 way_to(const Pilot& pilot, Place place);
bool stands_at(const Pilot& pilot, Place place);

inline constexpr int long_fight = 180 * full_speed;

/// Whether a rocket can be fired without overheating the launcher.
bool rocket_is_cool(const Game& game);
/// Null when nothing is left that shots can kill.
const obj_enemy* nearest_foe(const Pilot& pilot);
/// The keys that shoot at an enemy, if it is in line and in range.
std::optional<Keys> aim_at(const Pilot& pilot, const obj_enemy& enemy);
/// While a fight with no life bar lasts: the pilot is told when it starts, and that it ends however
/// its goal is left, by a win or a death.
class BarlessFight {
public:
    explicit BarlessFight(Pilot& pilot) : pilot_(pilot) {}
    /// Meets the boss of that type from now on.
    BarlessFight(Pilot& pilot, std::string_view type) : pilot_(pilot) {
        pilot.meet_barless_boss(type);
    }
    BarlessFight(const BarlessFight&) = delete;
    BarlessFight& operator=(const BarlessFight&) = delete;
    ~BarlessFight() { pilot_.meet_barless_boss({}); }

private:
    Pilot& pilot_;
};

/// Spends a frame on shooting if the suit stands with a foe in its sights. False if not.
bool defend(Pilot& pilot);

}  // namespace walkthrough
