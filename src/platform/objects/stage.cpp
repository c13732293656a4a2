// The lives of instances, and the lists that they are on.

#include "platform/objects/stage.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/objects/mask.h"
#include "platform/objects/stage_state.h"

namespace platform {
namespace {

bool goes_by_depth(Event event) {
    return event >= Event::draw_begin && event <= Event::interface_end;
}

/// Where an instance of this age stands in a list that is oldest first. What comes and goes is
/// mostly young, so starting there spares a walk over all the tiles.
template <class List>
auto from_serial(List& list, std::uint64_t serial) {
    return std::ranges::lower_bound(list, serial, {}, [](auto& entry) { return entry->serial(); });
}

template <class T>
void add_once(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
        if (std::ranges::find(list, item) == list.end()) list.push_back(item);
    }
}

}  // namespace

Stage::State::State(Engine& owner, const Sprites& all_sprites, ObjectTypes all_types)
    : engine(owner), sprites(all_sprites), types(std::move(all_types)) {
    types.link();
    const std::vector<const ObjectType*> all = types.all();
    lineages.resize(all.size());
    for (const ObjectType* type : all) plan_lineage(*type);
}

void Stage::State::plan_lineage(const ObjectType& type) {
    Lineage& lineage = lineages[type.index];
    lineage.rosters.push_back(&everyone);
    lineage.families.push_back(&everyone);
    for (const ObjectType* ancestor = &type; ancestor; ancestor = ancestor->base) {
        lineage.rosters.push_back(&lineages[ancestor->index].family);
        lineage.families.push_back(&lineages[ancestor->index].family);
        add_once(lineage.collides_with, ancestor->collides_with);
    }
    for (std::size_t index = 0; index < event_count; ++index) {
        const auto event = static_cast<Event>(index);
        // The default `draw` is the only handler that is not empty.
        if (!type.events.has(event) && event != Event::draw) continue;
        if (goes_by_depth(event)) {
            lineage.orders.push_back(&orders[index]);
        } else {
            lineage.rosters.push_back(&listeners[index]);
        }
    }
}

Roster& Stage::State::family(Kind kind) {
    Remembered& slot =
        remembered[(reinterpret_cast<std::uintptr_t>(kind.info) >> 4) % remembered.size()];
    if (slot.info != kind.info || !slot.roster) {
        slot = {kind.info,
                kind == platform::kind<Instance> ? &everyone : &lineages[types[kind].index].family};
    }
    return *slot.roster;
}

void Stage::State::refresh_stale() {
    // A sprite that was made or removed may be anyone's.
    if (std::exchange(sprites_revision, sprites.revision()) != sprites.revision()) {
        stale = everyone.members;
    }
    for (Instance* instance : stale) {
        instance->stale_ = false;
        if (instance->removed()) continue;
        if (const double depth = DepthOrder::depth_of(*instance);
            depth != instance->ordered_depth_) {
            for (DepthOrder* order : lineage_of(*instance).orders) {
                order->displace(*instance, instance->ordered_depth_);
            }
            instance->ordered_depth_ = depth;
        }
        if (instance->active()) {
            const Lineage& lineage = lineage_of(*instance);
            if (!lineage.collides_with.empty()) {
                file_as_it_stands(*instance);  // Its own bounds are where it looks.
            } else if (!std::exchange(instance->unfiled_, true)) {
                for (Roster* roster : lineage.families) ++roster->unfiled;
            }
        }

        const Sprite& sprite = sprites[instance->sprite];

        instance->frames_ = instance->sprite.get() ? sprite.frames : 0;
        if (instance->culled_) {
            instance->painted_ = Pose(*instance, sprite, instance->position())
                                     .span({0, 0, sprite.width - 1, sprite.height - 1});
        }
        if (!std::exchange(instance->moved_, true)) moved.push_back(instance);
    }
    stale.clear();
}

void Stage::State::file(Instance& instance, const Box& bounds) {
    const Lineage& lineage = lineage_of(instance);
    if (std::exchange(instance.unfiled_, false)) {
        for (Roster* roster : lineage.families) --roster->unfiled;
    }
    grid.move(instance, std::exchange(instance.filed_, bounds), bounds);
    for (Roster* roster : lineage.rosters) ++roster->revision;
}

void Stage::State::file_as_it_stands(Instance& instance) {
    // Puffs and sparks have no mask, and a burst of them need not be posed to learn that.
    const SpriteId mask = instance.mask.get() ? instance.mask.get() : instance.sprite.get();
    file(instance,
         sprites[mask].shape == MaskShape::none ? Box{} : Mask(sprites, instance).bounds());
}

Roster& Stage::State::searchable(Kind kind) {
    catch_up();
    Roster& roster = family(kind);
    // Only active members wait: one that is deactivated or removed leaves the grid at once.
    for (auto member = roster.members.begin(); member != roster.members.end() && roster.unfiled > 0;
         ++member) {
        if ((*member)->unfiled_) file_as_it_stands(**member);
    }
    return roster;
}

Stage::Stage(Engine& engine, const Sprites& sprites, ObjectTypes types)
    : state_(std::make_unique<State>(engine, sprites, std::move(types))) {}

Stage::~Stage() = default;

const ObjectTypes& Stage::types() const {
    return state_->types;
}

Instance& Stage::create(Kind kind, Vec2 at) {
    const ObjectType& type = state_->types[kind];
    if (!type.make) throw std::logic_error("The object type \"" + type.name + "\" is abstract");

    Instance& instance = *state_->owned.emplace_back(type.make());
    instance.move_to(at);
    if (type.sprite) instance.sprite = type.sprite;
    instance.start_ = instance.previous_ = at;
    instance.serial_ = state_->next_serial++;
    instance.culled_ = type.culled;
    instance.type_ = &type;
    instance.engine_ = &state_->engine;

    // It is active from the start: one pass over its lists does what `set_active` would.
    const State::Lineage& lineage = state_->lineage_of(instance);
    instance.life_ = Instance::Life::active;
    for (Roster* roster : lineage.rosters) {
        roster->members.push_back(&instance);
        ++roster->active;
    }
    for (DepthOrder* order : lineage.orders) order->add(instance);
    note_change(instance);
    instance.create();
    return instance;
}

void Stage::set_active(Instance& instance, bool active) {
    if (instance.removed() || instance.active() == active) return;
    instance.life_ = active ? Instance::Life::active : Instance::Life::inactive;
    for (Roster* roster : state_->lineage_of(instance).rosters) roster->active += active ? 1 : -1;
    if (active) {
        note_change(instance);
    } else {
        state_->file(instance, {});
    }
}

void Stage::remove(Instance& instance) {
    if (std::exchange(instance.leaving_, true)) return;
    set_active(instance, true);  // It is counted during its own handler, even if it was inactive.
    instance.on_remove();
    discard(instance);
}

void Stage::discard(Instance& instance) {
    if (instance.removed()) return;
    set_active(instance, false);
    instance.life_ = Instance::Life::removed;
    instance.leaving_ = true;
    if (instance.anchor_) *instance.anchor_ = nullptr;
    state_->removed.push_back(&instance);
}

void Stage::free_removed() {
    State& state = *state_;
    if (state.removed.empty()) return;
    const auto is_removed = [](const auto& instance) { return instance->removed(); };

    std::uint64_t oldest = state.next_serial;
    std::vector<Roster*> rosters;
    std::vector<DepthOrder*> orders;
    for (const Instance* instance : std::exchange(state.removed, {})) {
        oldest = std::min(oldest, instance->serial());
        add_once(rosters, state.lineage_of(*instance).rosters);
        add_once(orders, state.lineage_of(*instance).orders);
    }
    for (Roster* roster : rosters) {
        auto& list = roster->members;
        list.erase(std::remove_if(from_serial(list, oldest), list.end(), is_removed), list.end());
    }
    for (DepthOrder* order : orders) order->drop_removed();
    for (auto* list : {&state.stale, &state.moved, &state.timed}) std::erase_if(*list, is_removed);

    // They are destroyed last, with the stage in order again, in case a destructor looks at it.
    auto& owned = state.owned;
    const auto kept_end =
        std::stable_partition(from_serial(owned, oldest), owned.end(), std::not_fn(is_removed));
    const std::vector<std::unique_ptr<Instance>> doomed(std::make_move_iterator(kept_end),
                                                        std::make_move_iterator(owned.end()));
    owned.erase(kept_end, owned.end());
}

void Stage::note_change(Instance& instance) {
    if (instance.removed() || std::exchange(instance.stale_, true)) return;
    state_->stale.push_back(&instance);
}

void Stage::note_timer(Instance& instance) {
    if (instance.removed() || std::exchange(instance.timed_, true)) return;
    state_->timed.push_back(&instance);
}

}  // namespace platform
