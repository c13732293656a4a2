// Finding instances: by family, by distance and by the pixels they cover.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/objects/mask.h"
#include "platform/objects/stage.h"
#include "platform/objects/stage_state.h"

namespace platform {

// Takes the cheaper of two ways to the same instances. The roster is walked oldest first, but the
// grid promises no order by age, so callers that need one compare serials or sort.
template <class Visitor>
void Stage::State::visit_near(Kind kind, const Box& area, Visitor visitor) {
    // Looking into a cell costs about as much as looking at this many members.
    constexpr std::int64_t cell_cost = 4;

    Roster& roster = family(kind);
    if (roster.active == 0) return;
    // Must come before either way is taken, since both go by the bounds as last filed.
    file_waiting(roster);
    // An area over 9 cells is worth 36 members: a family of 36 or fewer is walked, a larger one is
    // looked up in the grid. Inactive members count too, as the walk passes them as well.
    if (std::ssize(roster.members) <= cell_cost * SpatialGrid::cells_under(area)) {
        for (Instance* member : roster.members) {
            if (member->filed_.overlaps(area)) visitor(*member);
        }
    } else {
        grid.visit(area, [&](Instance& nearby) {
            // The grid holds instances of different families together, so the kind is checked
            // here.
            if (nearby.is(kind)) visitor(nearby);
        });
    }
}

template <class Test>
Instance* Stage::State::oldest_near(Kind kind, const Box& area, const Instance* except, Test test) {
    Instance* oldest = nullptr;
    visit_near(kind, area, [&](Instance& candidate) {
        // Age is compared before the costlier test. Once serial 7 has passed, 9 is skipped
        // untested, while 4 is tested and takes its place if it passes.
        if (&candidate == except || (oldest && oldest->serial() < candidate.serial())) return;
        if (test(candidate)) oldest = &candidate;
    });
    return oldest;
}

// The reference is to the one mask kept, so it holds only until the next call with another pose.
const Mask& Stage::State::asker_mask(const Instance& asker, Vec2 place) {
    // As bits, 0.0 and -0.0 are different poses, which costs no more than making the mask again.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    const MaskPose pose{
        {bits(place.x), bits(place.y), bits(asker.frame), bits(asker.x_scale), bits(asker.y_scale),
         bits(asker.rotation), asker.sprite.get().key(), asker.mask.get().key()},
        sprites.revision()};
    if (!last_mask || pose != last_pose) {
        last_mask.emplace(sprites, asker, place);
        last_pose = pose;
    }
    return *last_mask;
}

bool Stage::State::meets_filed(const Mask& own, const Instance& candidate) const {
    if (candidate.filed_solid_) return own.meets_box(candidate.filed_);
    return own.meets(Mask(sprites, candidate));
}

std::vector<Instance*> Stage::State::collision_candidates(const Instance& instance) {
    // The instance's own filed bounds are the search area below, so they must be current first.
    catch_up();
    std::vector<Instance*> candidates;
    for (const Kind kind : lineage_of(instance).collides_with) {
        visit_near(kind, instance.filed_, [&](Instance& other) { candidates.push_back(&other); });
    }
    std::ranges::sort(candidates, {}, &Instance::serial);
    // An instance that belongs to two of the families is collected twice. Sorting has put both
    // entries side by side, and without this step its collision would be raised twice.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

const std::vector<Instance*>& Stage::members(Kind family) const {
    return state_->family(family).members;
}

std::vector<Instance*> Stage::everything() const {
    std::vector<Instance*> instances = state_->everyone.members;
    // Works on a copy, because removed instances must stay on the roster itself until they are
    // freed.
    std::erase_if(instances, [](const Instance* instance) { return instance->removed(); });
    return instances;
}

Instance* Stage::first(Kind family) const {
    const Roster& roster = state_->family(family);
    // The result of the search is dereferenced unchecked, which relies on a nonzero active count
    // meaning that an active member is on the list.
    return roster.active == 0 ? nullptr : *std::ranges::find_if(roster.members, &Instance::active);
}

int Stage::count(Kind family) const {
    return state_->family(family).active;
}

std::uint64_t Stage::revision(Kind family) const {
    // Waiting members are filed first, so that their changes already show in the number.
    return state_->searchable(family).revision;
}

Instance* Stage::nearest(Kind family, Vec2 to, const Instance* except) const {
    Instance* best = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (Instance& member : all(family)) {
        const Vec2 offset = member.position() - to;
        const double squared = offset.x * offset.x + offset.y * offset.y;
        // Strictly less, so of two at squared distance 25, offsets (3, 4) and (0, 5), the older
        // one stays.
        if (&member != except && squared < least) best = &member, least = squared;
    }
    return best;
}

Instance* Stage::in_rectangle(Kind family, Vec2 corner, Vec2 opposite,
                              const Instance* except) const {
    const Box area = pixels_between(corner, opposite);
    // What is visited overlaps the area with its bounds, and a solid one with all of them.
    return state_->oldest_near(family, area, except, [&](const Instance& candidate) {
        return candidate.filed_solid_ || Mask(state_->sprites, candidate).meets_box(area);
    });
}

Instance* Stage::in_circle(Kind family, Vec2 center, double radius, const Instance* except) const {
    // One wider than the circle on each side, as this box only gathers candidates: radius 8 around
    // (20, 20) searches from (11, 11) to (29, 29), and the mask test decides.
    const Vec2 reach{radius + 1, radius + 1};
    return state_->oldest_near(
        family, pixels_between(center - reach, center + reach), except,
        [&](const Instance& candidate) {
            return Mask(state_->sprites, candidate).meets_circle(center, radius);
        });
}

Instance* Stage::on_line(Kind family, Vec2 from, Vec2 to, const Instance* except) const {
    return state_->oldest_near(family, pixels_between(from, to), except,
                               [&](const Instance& candidate) {
                                   return Mask(state_->sprites, candidate).meets_line(from, to);
                               });
}

Instance* Stage::touched_by(const Instance& asker, Kind family, Vec2 place) const {
    // Stays valid throughout the search, since the test makes the candidates' masks separately and
    // leaves the kept one alone.
    const Mask& own = state_->asker_mask(asker, place);
    return state_->oldest_near(family, own.bounds(), &asker, [&](const Instance& candidate) {
        return state_->meets_filed(own, candidate);
    });
}

void Stage::all_touched_by(const Instance& asker, Kind family,
                           std::vector<Instance*>& found) const {
    const Mask own(state_->sprites, asker);
    found.clear();
    state_->visit_near(family, own.bounds(), [&](Instance& candidate) {
        if (&candidate != &asker && state_->meets_filed(own, candidate)) {
            found.push_back(&candidate);
        }
    });
    std::ranges::sort(found, {}, &Instance::serial);
}

}  // namespace platform
