// The lives of instances, and the lists that they are on.

#include "platform/objects/stage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/objects/mask.h"
#include "platform/objects/stage_state.h"

namespace platform {
namespace {

bool goes_by_depth(Event event) {
    return event >= Event::draw_begin && event <= Event::interface_end;
}

Instance* instance_of(Instance* instance) {
    return instance;
}

Instance* instance_of(const std::unique_ptr<Instance>& instance) {
    return instance.get();
}

/// The first place from `first` on of a list that is oldest first where an instance is not older
/// than `serial`. The search gallops from `first`, so what lies close costs a look or two.
template <class Iterator>
Iterator first_not_older(Iterator first, Iterator last, std::uint64_t serial) {
    const auto older = [serial](const auto& item) { return instance_of(item)->serial() < serial; };
    std::ptrdiff_t step = 1;
    while (last - first > step && older(first[step - 1])) {
        first += step;
        step *= 2;
    }
    return std::partition_point(first, last - first > step ? first + step : last, older);
}

/// Takes out of a list that is oldest first the instances that leave, which it holds, oldest first
/// too, and keeps the order of the rest; `take` gets each that leaves. The first is found by its
/// age, so that what lies before it costs a look or two, and not a visit to every instance; from
/// there the rest are told by their places in the list, which move up past them anyway.
template <class Item, class Take>
void drop_leaving(std::vector<Item>& list, const std::vector<Instance*>& leaving, Take take) {
    if (leaving.empty()) return;
    const auto missing = [] {
        return std::logic_error("An instance that leaves is missing from a list of its own");
    };
    auto write = first_not_older(list.begin(), list.end(), leaving.front()->serial());
    auto gone = leaving.begin();
    for (auto read = write; read != list.end(); ++read) {
        if (gone != leaving.end() && instance_of(*read) == *gone) {
            take(*read);
            ++gone;
        } else if (gone == leaving.begin()) {
            throw missing();
        } else {
            *write++ = std::move(*read);
        }
    }
    if (gone != leaving.end()) throw missing();
    list.erase(write, list.end());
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
        add_once(lineage.collides_with, ancestor->collides_with);
        lineages[ancestor->index].descendants.push_back(type.index);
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

void Stage::State::keep_family(const ObjectType& head) {
    Lineage& lineage = lineages[head.index];
    lineage.kept = true;
    std::vector<bool> member_type(lineages.size());
    for (const std::size_t index : lineage.descendants) {
        member_type[index] = true;
        lineages[index].rosters.push_back(&lineage.family);
        lineages[index].families.push_back(&lineage.family);
    }
    int left = 0;
    for (const std::size_t index : lineage.descendants) left += lineages[index].instances;

    // The walk goes from the newest and stops at the last member: a family is often first asked
    // for just as its first members come, such as the sparks of a burst, and they come last.
    Roster& roster = lineage.family;
    for (auto instance = everyone.members.rbegin(); left > 0 && instance != everyone.members.rend();
         ++instance) {
        if (!member_type[(*instance)->type().index]) continue;
        roster.members.push_back(*instance);
        roster.active += (*instance)->active() ? 1 : 0;
        roster.unfiled += (*instance)->unfiled_ ? 1 : 0;
        --left;
    }
    std::ranges::reverse(roster.members);
}

Stage::State::Remembered& Stage::State::remembered_for(Kind kind) {
    Remembered& slot =
        remembered[(reinterpret_cast<std::uintptr_t>(kind.info) >> 4) % remembered.size()];
    if (slot.info != kind.info) slot = {kind.info};
    return slot;
}

Roster& Stage::State::family(Kind kind) {
    Remembered& slot = remembered_for(kind);
    if (!slot.roster) {
        if (kind == platform::kind<Instance>) {
            slot.roster = &everyone;
        } else {
            const ObjectType& head = type_of(kind);
            if (!lineages[head.index].kept) keep_family(head);
            slot.roster = &lineages[head.index].family;
        }
    }
    return *slot.roster;
}

const ObjectType& Stage::State::type_of(Kind kind) {
    Remembered& slot = remembered_for(kind);
    if (!slot.type) slot.type = &types[kind];
    return *slot.type;
}

void Stage::State::refresh_stale() {
    // A sprite that was made or removed may be anyone's.
    const bool sprites_changed =
        std::exchange(sprites_revision, sprites.revision()) != sprites.revision();
    if (sprites_changed) stale = everyone.members;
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

        // Most of those that change only move, and their sprite need not be looked up.
        const bool new_sprite = std::exchange(instance->new_sprite_, false) || sprites_changed;
        if (new_sprite || instance->culled_) read_sprite(*instance);
        if (!std::exchange(instance->moved_, true)) moved.push_back(instance);
    }
    stale.clear();
}

void Stage::State::read_sprite(Instance& instance) {
    const Sprite& sprite = sprites[instance.sprite];
    instance.frames_ = instance.sprite.get() ? sprite.frames : 0;
    if (instance.culled_) {
        instance.painted_ = Pose(instance, sprite, instance.position())
                                .span({0, 0, sprite.width - 1, sprite.height - 1});
    }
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
    if (sprites[mask].shape == MaskShape::none) {
        instance.filed_solid_ = false;
        return file(instance, {});
    }
    const Mask own(sprites, instance);
    instance.filed_solid_ = own.solid();
    file(instance, own.bounds());
}

Roster& Stage::State::searchable(Kind kind) {
    Roster& roster = family(kind);
    file_waiting(roster);
    return roster;
}

void Stage::State::file_waiting(Roster& roster) {
    catch_up();
    // Only active members wait: one that is deactivated or removed leaves the grid at once.
    for (auto member = roster.members.begin(); member != roster.members.end() && roster.unfiled > 0;
         ++member) {
        if ((*member)->unfiled_) file_as_it_stands(**member);
    }
}

Stage::Stage(Engine& engine, const Sprites& sprites, ObjectTypes types)
    : state_(std::make_unique<State>(engine, sprites, std::move(types))) {}

Stage::~Stage() = default;

const ObjectTypes& Stage::types() const {
    return state_->types;
}

Instance& Stage::create(Kind kind, Vec2 at) {
    const ObjectType& type = state_->type_of(kind);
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
    State::Lineage& lineage = state_->lineage_of(instance);
    ++lineage.instances;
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
    std::vector<Instance*>& leaving = state.leaving;
    leaving.swap(state.removed);
    if (!std::ranges::is_sorted(leaving, {}, &Instance::serial)) {
        std::ranges::sort(leaving, {}, &Instance::serial);
    }

    std::vector<Roster*>& rosters = state.sweeping;
    std::vector<DepthOrder*>& orders = state.sweeping_orders;
    for (Instance* instance : leaving) {
        State::Lineage& lineage = state.lineage_of(*instance);
        --lineage.instances;
        for (Roster* roster : lineage.rosters) {
            if (roster->leaving.empty()) rosters.push_back(roster);
            roster->leaving.push_back(instance);
        }
        add_once(orders, lineage.orders);
    }
    for (Roster* roster : rosters) {
        drop_leaving(roster->members, roster->leaving, [](Instance*) {});
        roster->leaving.clear();
    }
    for (DepthOrder* order : orders) order->drop_removed();
    rosters.clear();
    orders.clear();
    const auto is_removed = [](const Instance* instance) { return instance->removed(); };
    for (auto* list : {&state.stale, &state.moved, &state.timed}) std::erase_if(*list, is_removed);

    // They are destroyed last, with the stage in order again, in case a destructor looks at it.
    std::vector<std::unique_ptr<Instance>> doomed;
    doomed.reserve(leaving.size());
    drop_leaving(state.owned, leaving,
                 [&](std::unique_ptr<Instance>& gone) { doomed.push_back(std::move(gone)); });
    leaving.clear();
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
