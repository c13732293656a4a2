#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/asset_id.h"
#include "platform/geometry.h"
#include "platform/graphics/graphics.h"
#include "platform/input/keys.h"
#include "platform/objects/kind.h"
#include "platform/objects/watched.h"

namespace platform {

class Engine;
struct FileCompletion;
struct ObjectType;

/// Movement that the engine applies every frame, after the step event.
struct Motion {
    double direction = 0;
    double speed = 0;
    double friction = 0;  ///< Taken off the speed each frame, down to 0.
    double gravity = 0;   ///< Added downward each frame.

    Vec2 velocity() const { return along(direction, speed); }
    void set_velocity(Vec2 velocity);
};

/// The fields of an instance that its stage has to hear of when they change. They lie together in
/// a plain block, so that each can find its instance from its own place.
struct Placement {
    Watched<double, 0> x{0};
    Watched<double, 1> y{0};
    Watched<double, 2> x_scale{1};  ///< Negative mirrors.
    Watched<double, 3> y_scale{1};
    Watched<double, 4> rotation{0};
    Watched<double, 5> depth{0};  ///< A smaller depth draws in front.
    Watched<SpriteId, 6> sprite{SpriteId{}};
    Watched<SpriteId, 7> mask{SpriteId{}};  ///< "None": the sprite's own.
};

/// One thing in a scene. An object type derives from this, or from its parent type, and overrides
/// the events it cares for. An override that adds to its parent's handling calls the parent's.
class Instance : public Placement {
public:
    static constexpr int timer_count = 12;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    /// A burst of effects makes hundreds of instances in a frame and ends them over the next ones.
    /// The memory of those that end is kept for the next of the same size, warm and without a
    /// trip to the heap. A sanitizer build leaves this to the heap, which watches every use.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    /// Gives the memory kept for this thread's instances that none lives in back to the heap: after
    /// a scene or a map, whose bursts may not come again.
    static void free_spare_memory();

    // In an order that leaves no gaps between the fields, down to the stage's below.
    double frame = 0;  ///< Moves on by `frame_speed` every frame, and wraps.
    double frame_speed = 1;
    double alpha = 1;
    Motion motion;
    Color tint = colors::white;
    bool visible = true;  ///< Off: no drawing or interface event. It still collides.
    bool persistent = false;

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 to) { x = to.x, y = to.y; }
    void move_by(Vec2 offset) { move_to(position() + offset); }
    Vec2 start_position() const { return start_; }
    /// Where it was when this frame began.
    Vec2 previous_position() const { return previous_; }

    // ---- Events, in the order of a life and of a frame ----

    /// Runs at once, with the position and the default sprite set. The engine is out of reach
    /// before this, so a constructor or a field's initialiser cannot use it.
    virtual void create() {}
    virtual void room_start() {}
    virtual void file_completed(const FileCompletion& /*completion*/) {}
    virtual void gamepad_changed(bool /*connected*/) {}
    virtual void begin_step() {}
    virtual void timer(int /*slot*/) {}
    virtual void key_held(Key /*key*/) {}
    virtual void key_pressed(Key /*key*/) {}
    virtual void key_released(Key /*key*/) {}
    /// Anywhere in the window.
    virtual void mouse_held(MouseButton /*button*/) {}
    virtual void mouse_pressed(MouseButton /*button*/) {}
    virtual void mouse_released(MouseButton /*button*/) {}
    virtual void step() {}
    /// For each overlapping member of a family that the type is registered to collide with.
    virtual void collision(Instance& /*other*/) {}
    virtual void end_step() {}
    virtual void draw_begin() {}
    /// By default the sprite at `frame`.
    virtual void draw();
    virtual void draw_end() {}
    virtual void interface_begin() {}
    virtual void interface() {}
    virtual void interface_end() {}
    /// `frame` has just wrapped.
    virtual void animation_end() {}
    virtual void room_end() {}
    /// Runs inside `remove`, but not when a change of scene discards the instance.
    virtual void on_remove() {}
    virtual void game_end() {}

    // ---- Life ----

    Engine& engine() const { return *engine_; }
    const ObjectType& type() const { return *type_; }
    /// Counts up in the order of creation.
    std::uint64_t serial() const { return serial_; }
    /// Of this type or one descended from it.
    template <class T>
    bool is() const {
        return is(kind<T>);
    }
    bool is(Kind family) const;
    template <class T>
    bool is_exactly() const {
        return is_exactly(kind<T>);
    }
    bool is_exactly(Kind kind) const;
    /// Null when it is not a T.
    template <class T>
    T* as() {
        return is<T>() ? static_cast<T*>(this) : nullptr;
    }

    /// No search finds it afterwards, but its fields stay readable until the frame ends, so the
    /// rest of a handler may run. A second call does nothing.
    void remove();
    bool removed() const { return life_ == Life::removed; }
    /// An inactive instance gets no event and no search finds it. It can be read, moved and
    /// removed.
    void deactivate();
    void activate();
    /// False once it is removed; true during its own creation and removal handlers.
    bool active() const { return life_ == Life::active; }

    /// `timer(slot)` runs when this many frames have passed. -1 stops it. Timers stand still
    /// while the instance is inactive.
    void set_timer(int slot, int frames);
    /// -1 when it is not running, which includes the time of its own handler.
    int timer_left(int slot) const;

    /// For Ref: points at this instance until it is removed.
    std::shared_ptr<Instance* const> anchor();

    // ---- Picture ----

    const Sprite& sprite_info() const;
    int frame_count() const { return sprite_info().frames; }
    /// The sprite's size under the scales: negative when mirrored.
    double width() const { return sprite_info().width * x_scale; }
    double height() const { return sprite_info().height * y_scale; }
    Look look() const { return {x_scale, y_scale, rotation, tint, alpha}; }

    // ---- Collision. Searches leave this instance out and give the oldest that fits, or null ----

    /// The pixels that the mask spans; empty without a mask.
    Box bounds() const;
    /// Were this instance moved by (dx, dy). Never with one that is inactive or removed.
    bool overlaps(const Instance& other, double dx = 0, double dy = 0) const;
    /// Between the nearest pixels of the two bounds; 0 when they overlap. Without a mask, the
    /// position stands in.
    double gap_to(const Instance& other) const;
    /// What `gap_to` measures from: the bounds, or the pixel of the position without a mask.
    Box extent() const;

    /// What this instance would overlap if it were moved by (dx, dy).
    template <class T>
    T* touching(double dx = 0, double dy = 0) const {
        return touching_at<T>({x + dx, y + dy});
    }
    /// What this instance would overlap if it stood at a place.
    template <class T>
    T* touching_at(Vec2 place) const {
        return static_cast<T*>(touching_at(kind<T>, place));
    }
    Instance* touching_at(Kind family, Vec2 place) const;
    /// Every one that this instance overlaps where it stands, oldest first.
    template <class T>
    std::vector<T*> all_touching() const {
        std::vector<T*> found;
        for (Instance* each : all_touching(kind<T>)) found.push_back(static_cast<T*>(each));
        return found;
    }
    std::vector<Instance*> all_touching(Kind family) const;
    /// The same into a list that the caller keeps, so that a search made every frame need not ask
    /// for memory. What the list held before is gone.
    void all_touching(Kind family, std::vector<Instance*>& found) const;

private:
    friend class Stage;
    friend void mark_changed(Instance& instance);
    friend void mark_sprite_changed(Instance& instance);

    enum class Life : std::uint8_t { active, inactive, removed };
    static constexpr int stopped = -1;

    /// Puts it on its stage's list of those to look at again.
    void report_change();

    // The stage's bookkeeping. What it reads of every instance in every frame comes first.
    Life life_ = Life::inactive;
    bool stale_ = false;        ///< A watched field has changed since the stage last looked.
    bool culled_ = false;       ///< A copy of its type's.
    bool moved_ = false;        ///< On the stage's list of those that left their previous position.
    bool timed_ = false;        ///< On the stage's list of those with a running timer.
    bool leaving_ = false;      ///< `remove` has begun.
    bool unfiled_ = false;      ///< Changed since the grid filed it, and waiting for a search.
    bool filed_solid_ = false;  ///< It covers every pixel of `filed_`, as most walls do.
    int frames_ = 0;            ///< Of its sprite; 0 without one.
    Box painted_;               ///< The pixels that its sprite can reach.
    Box filed_;                 ///< Its bounds as the grid knows them; empty while it is not there.
    bool new_sprite_ = true;    ///< Its sprite or mask has changed since the stage last looked.
    double ordered_depth_ = 0;  ///< Its depth as the depth orders know it.
    std::uint64_t serial_ = 0;
    Engine* engine_ = nullptr;
    const ObjectType* type_ = nullptr;
    Vec2 start_;
    Vec2 previous_;
    /// Only the few that ever set a timer have them.
    std::unique_ptr<std::array<int, timer_count>> timers_;
    std::shared_ptr<Instance*> anchor_;
};

template <class T, std::size_t slot>
Instance& Watched<T, slot>::owner() {
    static_assert(std::is_standard_layout_v<Placement>);
    static constexpr std::array<std::size_t, 8> offsets{
        offsetof(Placement, x),       offsetof(Placement, y),        offsetof(Placement, x_scale),
        offsetof(Placement, y_scale), offsetof(Placement, rotation), offsetof(Placement, depth),
        offsetof(Placement, sprite),  offsetof(Placement, mask)};
    // The field lies in a Placement, which lies in an Instance.
    auto* placement =
        reinterpret_cast<Placement*>(reinterpret_cast<std::byte*>(this) - offsets[slot]);
    return static_cast<Instance&>(*placement);
}

inline void mark_changed(Instance& instance) {
    if (!instance.stale_ && instance.engine_) instance.report_change();
}

inline void mark_sprite_changed(Instance& instance) {
    instance.new_sprite_ = true;
    mark_changed(instance);
}

}  // namespace platform
