#pragma once

// What many enemies do alike. Movement among walls, falling and rising out of a wall are in
// world/movement.h, which every actor shares.

#include "core/sustained_sounds.h"
#include "enemies/enemy.h"
#include "world/movement.h"

/// Further than this outside the view, most enemies stand still.
inline constexpr double awake_margin = 16;

/// Turns it the way a speed or an offset points. Nothing, or only a hair, changes nothing: a scale
/// of 0 would draw nothing and leave no mask.
void face_side(ACTOR& actor, double side);

/// An enemy with a speed. It faces the way its `x_scale` points. Not a family of its own: enter its
/// heirs as children of `obj_enemy`.
struct MovingEnemy : obj_enemy {
    double hspd = 0;
    double vspd = 0;

    int facing() const { return sign(x_scale); }
    void face(double side) { face_side(*this, side); }
    void turn() { x_scale = -x_scale; }

    /// Gathers speed while there is no floor under it, and has none on one. True on a floor.
    bool fall(double gravity);
    /// Moves sideways, then up or down. A wall stops the speed that meets it. True at a side wall.
    bool move_and_stop();
};

// ---- Moving ----

/// From a half to 1, either way. One for each axis sets a drifter off on a slant.
double random_drift(Game& game);

/// Removes what has strayed further than this out of the area, with no effects. True when it has.
bool remove_if_outside_area(GameObject& stray, double margin = 2 * cell_size);

// ---- Looking for the player. With no player nothing is seen ----

/// 1 when the player is to the right, -1 to the left; 0 when exactly above or below, or gone.
int side_of_player(const GameObject& watcher);
/// Whether the watcher would touch the player if it slid sideways, however far.
bool level_with_player(const GameObject& watcher);
/// Along a level line from the watcher's centre, the way it faces. Walls do not hide the player.
bool sees_player_ahead(const GameObject& watcher, double range);
/// Anywhere in a rectangle of the scene.
bool sees_player_in(const GameObject& watcher, Vec2 corner, Vec2 opposite);

/// Whether the area's doors are about to lock the player in.
bool in_lock_room(const Game& game);

// ---- Animation ----

/// Whether the next advance, or that many more, would pass the last frame.
bool animation_ending(const ACTOR& actor, double advances = 1);
/// Whether the last advance took the counter on from a frame.
bool just_left_frame(const ACTOR& actor, int number);

// ---- Sound ----

/// An engine, a drill, a buzz: a loop that ends when its owner does. Keep one as a field.
class EngineSound {
public:
    EngineSound() = default;
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;
    ~EngineSound() { stop(); }

    /// Replaces what it was playing.
    void start(Game& game, SoundId sound, int priority, Pitch pitch = {});
    void stop();
    /// Also after it has stopped.
    bool was_started() const { return audio_ != nullptr; }
    bool playing() const { return audio_ && audio_->playing(voice_); }

    // These do nothing while it is not playing.
    double pitch() const { return audio_ ? audio_->pitch(voice_) : 0; }
    void set_pitch(double pitch);
    void set_gain(double gain);
    /// That loud beside the player, and fainter with distance, down to silence.
    void fade_with_distance(const GameObject& source, double nearby_gain);

private:
    platform::Audio* audio_ = nullptr;
    Voice voice_;
};

// ---- Other ----

/// How a walker starts: it stands clear of the floor, and shows in a puff.
void step_out_in_a_puff(GameObject& walker);

/// A splash over an instance, on the nearest liquid. Nothing where the area has none.
void splash_at_surface(const GameObject& swimmer, Pitch pitch);

/// A specimen's slow rise and fall in a lab tube.
struct TubeBob {
    double float_y = 0;  ///< The height about which it bobs.
    double angle = 0;    ///< Radians.

    void tick(ACTOR& specimen);
};

/// Parks an enemy for a while. Its owner calls `tick` once a logic tick.
struct WaitState {
    Countdown countdown;
    Routine wait_state;

    void scr_wait_state(Routine& state, int ticks, Routine next) {
        state = scr_none;
        wait_state = next;
        countdown.arm(ticks);
    }
    void tick(Routine& state) {
        if (countdown.tick()) state = wait_state;
    }
};
