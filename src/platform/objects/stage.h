#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/objects/instance.h"
#include "platform/objects/object_types.h"

namespace platform {

/// The members of a family, oldest first, for a range-for. Creating and removing inside the loop
/// is safe: one made meanwhile is not visited, and one removed or deactivated is skipped.
template <class T>
class Members {
public:
    class Iterator {
    public:
        explicit Iterator(const std::vector<Instance*>& list) : list_(&list), end_(list.size()) {
            skip_absent();
        }
        T& operator*() const { return static_cast<T&>(*(*list_)[index_]); }
        Iterator& operator++() {
            ++index_;
            skip_absent();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index_ == end_; }

    private:
        void skip_absent() {
            while (index_ < end_ && !(*list_)[index_]->active()) ++index_;
        }

        const std::vector<Instance*>* list_;
        std::size_t index_ = 0;
        std::size_t end_;
    };

    explicit Members(const std::vector<Instance*>& list) : list_(list) {}
    Iterator begin() const { return Iterator(list_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<Instance*>& list_;
};

/// Holds the instances and finds them. A search by type takes in its descendants (`Instance` means
/// everything), sees active instances only, and gives the oldest that fits, or null.
/// Where a search takes `except`, that instance is left out: pass the asker.
/// Creating or searching for a type that was never added throws std::logic_error.
class Stage {
public:
    const ObjectTypes& types() const;

    /// The instance is handed back even if its creation removed it.
    template <class T>
    T& create(Vec2 at = {}) {
        return static_cast<T&>(create(kind<T>, at));
    }
    Instance& create(Kind kind, Vec2 at = {});

    template <class T>
    Members<T> all() const {
        return Members<T>(members(kind<T>));
    }
    Members<Instance> all(Kind family) const { return Members<Instance>(members(family)); }
    /// Also those that are inactive.
    std::vector<Instance*> everything() const;

    template <class T>
    T* first() const {
        return static_cast<T*>(first(kind<T>));
    }
    Instance* first(Kind family) const;
    template <class T>
    bool exists() const {
        return first<T>() != nullptr;
    }
    template <class T>
    int count() const {
        return count(kind<T>);
    }
    int count(Kind family) const;
    /// Changes whenever a member of the family comes or goes, or changes what it covers, so that
    /// what is worked out from the members' places can be kept until then.
    template <class T>
    std::uint64_t revision() const {
        return revision(kind<T>);
    }
    std::uint64_t revision(Kind family) const;
    template <class T>
    void remove_all() {
        for (T& member : all<T>()) member.remove();
    }

    /// By position, not by mask.
    template <class T>
    T* nearest(Vec2 to, const Instance* except = nullptr) const {
        return static_cast<T*>(nearest(kind<T>, to, except));
    }
    template <class T>
    T* at_point(Vec2 point, const Instance* except = nullptr) const {
        return static_cast<T*>(in_rectangle(kind<T>, point, point, except));
    }
    /// Both corners are included.
    template <class T>
    T* in_rectangle(Vec2 corner, Vec2 opposite, const Instance* except = nullptr) const {
        return static_cast<T*>(in_rectangle(kind<T>, corner, opposite, except));
    }
    template <class T>
    T* in_circle(Vec2 center, double radius, const Instance* except = nullptr) const {
        return static_cast<T*>(in_circle(kind<T>, center, radius, except));
    }
    template <class T>
    T* on_line(Vec2 from, Vec2 to, const Instance* except = nullptr) const {
        return static_cast<T*>(on_line(kind<T>, from, to, except));
    }

    Instance* nearest(Kind family, Vec2 to, const Instance* except) const;
    Instance* in_rectangle(Kind family, Vec2 corner, Vec2 opposite, const Instance* except) const;
    Instance* in_circle(Kind family, Vec2 center, double radius, const Instance* except) const;
    Instance* on_line(Kind family, Vec2 from, Vec2 to, const Instance* except) const;

private:
    friend class Engine;
    friend class Instance;

    Stage(Engine& engine, const Sprites& sprites, ObjectTypes types);
    ~Stage();

    const std::vector<Instance*>& members(Kind family) const;

    // ---- For an instance ----

    void remove(Instance& instance);
    void set_active(Instance& instance, bool active);
    void note_change(Instance& instance);
    void note_timer(Instance& instance);
    Instance* touched_by(const Instance& asker, Kind family, Vec2 place) const;
    void all_touched_by(const Instance& asker, Kind family, std::vector<Instance*>& found) const;

    // ---- For the engine: the parts of a frame ----

    /// Those whose type handles the event, oldest first.
    Members<Instance> listeners(Event event) const;
    void remember_positions();
    void run_timers();
    void apply_motion();
    void raise_collisions();
    /// The draw event, back to front. `in_sight` is the part of the scene that can show.
    void draw_instances(const Box& in_sight);
    /// One of the other drawing and interface events, back to front.
    void run_by_depth(Event event, void (Instance::*handler)());
    void animate();
    /// Takes an instance away without its removal handler.
    void discard(Instance& instance);
    /// Only between passes: it shortens the lists that they walk.
    void free_removed();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
