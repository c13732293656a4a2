#pragma once

// The inside of Stage, shared by its three source files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/objects/depth_order.h"
#include "platform/objects/mask.h"
#include "platform/objects/spatial_grid.h"
#include "platform/objects/stage.h"

namespace platform {

/// Instances, oldest first. Those that are inactive or removed keep their place, and the list only
/// grows during a pass, so it can be walked by index whatever the handlers do.
struct Roster {
    std::vector<Instance*> members;
    int active = 0;
    std::uint64_t revision = 0;      ///< Moves on whenever a member is filed in the grid anew.
    int unfiled = 0;                 ///< Members that the grid still holds as they were.
    std::vector<Instance*> leaving;  ///< Its members that are freed at the end of the frame.
};

struct Stage::State {
    /// What the stage keeps for one object type.
    struct Lineage {
        /// Its instances and its descendants', kept from the first time that it is asked for.
        /// Most families never are, and a burst of effects would fill a few lists each for nothing.
        Roster family;
        bool kept = false;
        int instances = 0;  ///< Of this very type, on the stage until they are freed.
        std::vector<std::size_t> descendants;  ///< By their indices, its own among them.
        std::vector<Roster*> rosters;          ///< Every one that its instances are on.
        std::vector<Roster*> families;         ///< Those of them that a search may ask for.
        std::vector<DepthOrder*> orders;       ///< Likewise.
        std::vector<Kind> collides_with;       ///< The families that raise its collision event.
    };

    State(Engine& owner, const Sprites& all_sprites, ObjectTypes all_types);

    void plan_lineage(const ObjectType& type);
    /// Starts keeping the roster of a family, with the members that it has by now.
    void keep_family(const ObjectType& head);
    Lineage& lineage_of(const Instance& instance) { return lineages[instance.type().index]; }
    Roster& family(Kind kind);
    const ObjectType& type_of(Kind kind);
    struct Remembered;
    Remembered& remembered_for(Kind kind);

    /// Brings the grid, and all else that follows from watched fields, up to date.
    void catch_up() {
        if (!stale.empty() || sprites_revision != sprites.revision()) refresh_stale();
    }
    void refresh_stale();
    /// Learns its frames again, and where it can be seen if it is culled.
    void read_sprite(Instance& instance);
    void file(Instance& instance, const Box& bounds);
    /// Files it with the bounds of its mask where it stands.
    void file_as_it_stands(Instance& instance);
    /// Brings the grid up to date for a search of the family. An instance that nothing collides
    /// with is filed anew only when a family of its is searched: most bubbles, sparks and puffs
    /// never are.
    Roster& searchable(Kind kind);
    /// The same for a family already found.
    void file_waiting(Roster& roster);

    /// Calls `visitor` for each active member of the family whose bounds overlap the area.
    template <class Visitor>
    void visit_near(Kind kind, const Box& area, Visitor visitor);
    /// Whether a mask meets one that the grid has just filed. One that covers the whole of its
    /// bounds, as most walls do, is told by those, and needs no mask of its own.
    bool meets_filed(const Mask& own, const Instance& candidate) const;
    /// The mask of an asker at a place, kept for the next search from the same pose: a piece of
    /// debris asks for walls and then for rock where it is going.
    const Mask& asker_mask(const Instance& asker, Vec2 place);
    /// The oldest of those that pass the test.
    template <class Test>
    Instance* oldest_near(Kind kind, const Box& area, const Instance* except, Test test);
    /// Those that may raise the instance's collision event, oldest first.
    std::vector<Instance*> collision_candidates(const Instance& instance);

    Engine& engine;
    const Sprites& sprites;
    unsigned sprites_revision = 0;
    ObjectTypes types;

    std::vector<std::unique_ptr<Instance>> owned;  ///< Oldest first.
    std::uint64_t next_serial = 1;

    Roster everyone;
    std::vector<Lineage> lineages;  ///< By the type's index.
    /// The rosters and types of the kinds last asked for: an entry takes longer to find, and every
    /// frame asks for a few families hundreds of times, and a burst creates hundreds of puffs.
    struct Remembered {
        const std::type_info* info = nullptr;
        Roster* roster = nullptr;
        const ObjectType* type = nullptr;
    };
    std::array<Remembered, 64> remembered;
    std::array<Roster, event_count> listeners;   ///< For the events that go by age.
    std::array<DepthOrder, event_count> orders;  ///< For those that go by depth.
    SpatialGrid grid;

    /// All that a mask is made from, bit for bit, so that the same pose is never mistaken.
    struct MaskPose {
        std::array<std::uint64_t, 8> fields{};
        unsigned sprites_revision = 0;
        bool operator==(const MaskPose&) const = default;
    };
    MaskPose last_pose;
    std::optional<Mask> last_mask;

    // Short lists of the instances that need attention, so that the rest cost nothing.
    std::vector<Instance*> stale;
    std::vector<Instance*> moved;
    std::vector<Instance*> timed;
    std::vector<Instance*> removed;

    // Room for freeing the removed, kept between frames.
    std::vector<Instance*> leaving;
    std::vector<Roster*> sweeping;
    std::vector<DepthOrder*> sweeping_orders;
};

}  // namespace platform
