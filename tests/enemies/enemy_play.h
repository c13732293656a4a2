#pragma once

#include "enemies/behaviour.h"
#include "support/play.h"

/// Play, with what every enemy is put through. Start a room first, in the suit or the submarine.
class EnemyPlay : public Play {
protected:
    /// As a map would place it, by name, and running its `init_state`.
    obj_enemy& place(std::string_view type_name, Vec2 at, int facing = 1);
    /// The oldest of a type that has no header. Null when there is none.
    ACTOR* find(std::string_view type_name);

    /// From now on nothing hurts the player.
    void shield_player() { player().stun = true, player().stun_timer.cancel(); }
    bool hears(std::string_view sound) { return game().audio.playing(game().audio.named(sound)); }
    /// Waits for it to take a sprite: the outward sign of a state.
    [[nodiscard]] bool wait_for_sprite(const Instance& actor, std::string_view sprite,
                                       int most_frames = 600);

    /// Holds the player against it: that must cost a point. The player is then put back, shielded.
    void expect_hurts(obj_enemy& enemy);
    /// Strikes it every so many frames until it is gone; armour only delays that. Returns how many
    /// strikes counted.
    int strike_dead(obj_enemy& enemy, int frames_between,
                    const std::function<void(obj_enemy&)>& strike, int most_frames = 3000);
    /// With the gun's shots.
    int shoot_dead(obj_enemy& enemy, int most_frames = 3000);
    /// Soon no enemy that a lock room would wait for is left, and no loop is playing.
    void expect_nothing_left();
    /// The three above in turn. Returns how many shots counted.
    int expect_hurts_and_dies(obj_enemy& enemy);
};
