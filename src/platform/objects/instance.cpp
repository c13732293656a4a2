#include "platform/objects/instance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/objects/mask.h"

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool keeps_memory = false;
#elif defined(__has_feature)
constexpr bool keeps_memory = !__has_feature(address_sanitizer);
#else
constexpr bool keeps_memory = true;
#endif

constexpr std::size_t granule = alignof(std::max_align_t);
constexpr std::size_t first_slab = 4;  ///< Blocks. Each slab of a size holds twice the last.
constexpr std::size_t largest_slab = 64;

/// Asks for the cache lines of a block that is about to be written.
void fetch_for_writing(const void* block, std::size_t size) {
    constexpr std::size_t line = 64;
    const auto* bytes = static_cast<const std::byte*>(block);
    for (std::size_t offset = 0; offset < size; offset += line) {
        __builtin_prefetch(bytes + offset, 1);
    }
    __builtin_prefetch(bytes + size - 1, 1);  // A block need not begin a line.
}

/// Set once the spare memory of the thread has gone. What is made after that comes from the heap,
/// and what ends after it is left where it lies.
bool& spare_memory_closed() {
    thread_local bool closed = false;
    return closed;
}

/// The memory of ended instances, by size in granules, the last to end at the back. It is taken
/// from the heap a slab at a time, so that a burst's instances lie together.
class SpareMemory {
public:
    SpareMemory() = default;
    SpareMemory(const SpareMemory&) = delete;
    SpareMemory& operator=(const SpareMemory&) = delete;
    ~SpareMemory() {
        spare_memory_closed() = true;
        // Should an instance outlive the thread's memory, in a static of another file, its slab
        // has to stay.
        if (lent_ > 0) return;
        for (const Spares& spares : by_size_) {
            for (const Slab& slab : spares.slabs) ::operator delete(slab.start);
        }
    }

    void* take(std::size_t size) {
        const std::size_t granules = (size + granule - 1) / granule;
        if (granules >= by_size_.size()) by_size_.resize(granules + 1);
        Spares& spares = by_size_[granules];
        if (spares.blocks.empty()) cut_slab(spares, granules * granule);
        void* block = spares.blocks.back();
        spares.blocks.pop_back();
        // A burst makes one after another: the next is fetched while this one is filled in.
        if (!spares.blocks.empty()) fetch_for_writing(spares.blocks.back(), granules * granule);
        ++lent_;
        return block;
    }

    void give_back(void* block, std::size_t size) {
        by_size_[(size + granule - 1) / granule].blocks.push_back(block);
        --lent_;
    }

    /// Hands the slabs that no instance lives in back to the heap. The spare blocks of the others
    /// keep their order.
    void free_unused_slabs() {
        for (std::size_t granules = 1; granules < by_size_.size(); ++granules) {
            Spares& spares = by_size_[granules];
            std::vector<std::byte*> spare(spares.blocks.size());
            std::ranges::transform(spares.blocks, spare.begin(),
                                   [](void* block) { return static_cast<std::byte*>(block); });
            std::ranges::sort(spare, std::less{});
            const std::size_t block_size = granules * granule;
            std::erase_if(spares.slabs, [&](const Slab& slab) {
                std::byte* const end = slab.start + slab.blocks * block_size;
                const auto first = std::ranges::lower_bound(spare, slab.start, std::less{});
                const auto last = std::ranges::lower_bound(spare, end, std::less{});
                if (static_cast<std::size_t>(last - first) < slab.blocks) return false;
                std::erase_if(spares.blocks, [&](void* block) {
                    return !std::less{}(static_cast<std::byte*>(block), slab.start) &&
                           std::less{}(static_cast<std::byte*>(block), end);
                });
                ::operator delete(slab.start);
                return true;
            });
            if (spares.slabs.empty()) spares.next_slab = first_slab;
        }
    }

private:
    struct Slab {
        std::byte* start;
        std::size_t blocks;
    };

    struct Spares {
        std::vector<void*> blocks;
        std::vector<Slab> slabs;
        std::size_t next_slab = first_slab;
    };

    void cut_slab(Spares& spares, std::size_t block_size) {
        auto* slab = static_cast<std::byte*>(::operator new(spares.next_slab * block_size));
        spares.slabs.push_back({slab, spares.next_slab});
        // The first block is handed out first.
        for (std::size_t block = spares.next_slab; block-- > 0;) {
            spares.blocks.push_back(slab + block * block_size);
        }
        spares.next_slab = std::min(2 * spares.next_slab, largest_slab);
    }

    std::vector<Spares> by_size_;
    std::size_t lent_ = 0;  ///< Blocks that instances live in.
};

SpareMemory& spare_memory() {
    thread_local SpareMemory spare;
    return spare;
}

std::size_t timer_slot(int slot) {
    if (slot < 0 || slot >= Instance::timer_count) {
        throw std::out_of_range("There is no timer " + std::to_string(slot));
    }
    return static_cast<std::size_t>(slot);
}

}  // namespace

void* Instance::operator new(std::size_t size) {
    if (!keeps_memory || spare_memory_closed()) return ::operator new(size);
    return spare_memory().take(size);
}

void Instance::operator delete(void* memory, std::size_t size) {
    if (!keeps_memory) return ::operator delete(memory);
    // Once the spare memory has gone, its slabs stay as they are.
    if (memory && !spare_memory_closed()) spare_memory().give_back(memory, size);
}

void Instance::free_spare_memory() {
    if (keeps_memory && !spare_memory_closed()) spare_memory().free_unused_slabs();
}

void Motion::set_velocity(Vec2 velocity) {
    speed = distance({}, velocity);
    if (speed != 0) direction = platform::direction({}, velocity);
}

void Instance::report_change() {
    engine_->note_change(*this);
}

Instance::~Instance() = default;

void Instance::draw() {
    if (sprite.get()) engine_->graphics.sprite(sprite, frame, position(), look());
}

bool Instance::is(Kind family) const {
    for (const ObjectType* ancestor = type_; ancestor; ancestor = ancestor->base) {
        if (ancestor->kind == family) return true;
    }
    return family == kind<Instance>;
}

// Its type's kind stands for its own type, and comparing them compares no names of types.
bool Instance::is_exactly(Kind kind) const {
    return type_->kind == kind;
}

void Instance::remove() {
    engine_->remove(*this);
}

void Instance::deactivate() {
    engine_->set_active(*this, false);
}

void Instance::activate() {
    engine_->set_active(*this, true);
}

void Instance::set_timer(int slot, int frames) {
    const std::size_t at = timer_slot(slot);
    if (!timers_) {
        if (frames < 0) return;
        timers_ = std::make_unique<std::array<int, timer_count>>();
        timers_->fill(stopped);
    }
    (*timers_)[at] = std::max(frames, stopped);
    if (frames >= 0) engine_->note_timer(*this);
}

int Instance::timer_left(int slot) const {
    const std::size_t at = timer_slot(slot);
    return timers_ ? (*timers_)[at] : stopped;
}

std::shared_ptr<Instance* const> Instance::anchor() {
    if (!anchor_) anchor_ = std::make_shared<Instance*>(removed() ? nullptr : this);
    return anchor_;
}

const Sprite& Instance::sprite_info() const {
    return engine_->sprites[sprite];
}

Box Instance::bounds() const {
    return Mask(engine_->sprites, *this).bounds();
}

bool Instance::overlaps(const Instance& other, double dx, double dy) const {
    if (&other == this || !other.active()) return false;
    const Sprites& sprites = engine_->sprites;
    return Mask(sprites, *this, {x + dx, y + dy}).meets(Mask(sprites, other));
}

double Instance::gap_to(const Instance& other) const {
    return gap_between(extent(), other.extent());
}

Box Instance::extent() const {
    const Box own = bounds();
    return own.empty() ? pixels_between(position(), position()) : own;
}

Instance* Instance::touching_at(Kind family, Vec2 place) const {
    return engine_->touched_by(*this, family, place);
}

std::vector<Instance*> Instance::all_touching(Kind family) const {
    std::vector<Instance*> found;
    engine_->all_touched_by(*this, family, found);
    return found;
}

void Instance::all_touching(Kind family, std::vector<Instance*>& found) const {
    engine_->all_touched_by(*this, family, found);
}

}  // namespace platform
