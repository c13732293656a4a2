#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/countdown.h"
#include "core/game.h"
#include "core/numeric.h"

// Families of the types that run the game rather than take part in a level, so that no map may
// place one. A type joins by naming one beside its parent.

/// Exists once and sees to a part of the game: saving, the map, music, the quest driver.
struct Manager {};
/// Takes the keys and acts on the game and the preferences.
struct Menu {};
/// Takes the game from one screen, scene or run to another: fades, slides, switch strips.
struct Transition {};

/// The parent of every object type of the game.
struct GameObject : Instance {
    std::optional<Uid> uid;  ///< Only instances placed by a map have one.
    bool c_destroy = false;  ///< The removal is quiet: no debris, no sound, nothing left behind.
    /// Room methods recorded for the room dump. Only the dump's instances have a list: a burst of
    /// effects would carry hundreds of empty ones.
    std::unique_ptr<std::vector<std::string_view>> method;

    Game& game() const { return static_cast<Game&>(engine()); }
    Graphics& graphics() const { return engine().graphics; }
    platform::Random& random() const { return engine().random; }

    /// Creates an instance at this one's position, or that far from it.
    template <class T>
    T& spawn(Vec2 offset = {}) const {
        return engine().create<T>(position() + offset);
    }

    void remove_quietly() {
        c_destroy = true;
        remove();
    }

    /// For room methods: while the room dump runs, notes the method instead and answers true.
    bool record_for_dump(std::string_view method_name);

    /// For the creation of a type that exists once: removes this instance if it is the second.
    bool remove_if_duplicate();

    bool in_view(double pad) const { return is_within_view(game(), position(), pad); }

    /// Whether a wall would be in the way of a move by (dx, dy).
    bool blocked(double dx = 0, double dy = 0) const;
    bool on_ground() const { return blocked(0, 1); }
    /// Water or lava.
    bool touches_water() const;
};

/// The parent of everything that takes part in play. Its behaviour, timers and animation live in
/// `tick`, which only the play state runs, so it freezes in a pause, a hit-stop or a screen slide.
struct ACTOR : GameObject {
    double iindex = 0;  ///< The frame that is drawn. Unlike `frame`, it moves only when told to.

    /// The logic tick.
    virtual void tick() {}
    void draw() override { draw_self_actor(); }

    void draw_self_actor() const;
    /// Moves `iindex` on by the frame speed. True when that wrapped it.
    bool animate_actor();
    void iindex_set() { iindex = frame; }

    /// Starts a sprite from its first frame.
    void show(SpriteId picture, double speed);
    /// One tick of an animation: takes the sprite and speed, and moves on. True when that wrapped
    /// it.
    bool play(SpriteId picture, double speed);

    /// Whether the counter has just arrived at a frame, or is being held there.
    bool on_frame(int number) const;
    bool on_last_frame() const { return on_frame(last_frame()); }
    int last_frame() const { return frame_count() - 1; }
};
