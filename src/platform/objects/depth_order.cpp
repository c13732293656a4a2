#include "platform/objects/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <utility>

namespace platform {
namespace {

// An object rather than a function, so that the sorts and searches take it in.
constexpr auto behind = [](const DepthOrder::Entry& a, const DepthOrder::Entry& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
};

constexpr std::size_t most_depths = 8;
using Depths = std::array<double, most_depths>;

/// Which of the first `found` depths an entry has, as a bit for each. Each is compared, with no
/// stop at the one that matches: in a burst of mixed depths, where that stop falls would be
/// mistaken at nearly every entry.
unsigned places_of(const Depths& depths, std::size_t found, double depth) {
    unsigned places = 0;
    for (std::size_t place = 0; place < found; ++place) {
        places |= static_cast<unsigned>(depths[place] == depth) << place;
    }
    return places;
}

/// A burst of effects comes oldest first and at only a few depths. Such entries are counted by
/// depth and then each is placed after those before it at its depth, which is their sorted order
/// with no sort. False, and nothing moved, for any others.
bool deal_by_depth(std::vector<DepthOrder::Entry>& entries, std::vector<DepthOrder::Entry>& dealt) {
    if (!std::ranges::is_sorted(entries, {}, &DepthOrder::Entry::serial)) return false;
    Depths depths{};
    std::array<std::size_t, most_depths> counts{};
    std::size_t found = 0;
    for (const DepthOrder::Entry& entry : entries) {
        unsigned places = places_of(depths, found, entry.depth);
        if (places == 0) {
            if (found == most_depths) return false;
            depths[found] = entry.depth;
            places = 1U << found++;
        }
        ++counts[static_cast<std::size_t>(std::countr_zero(places))];
    }
    if (found == 1) return true;

    // Where each depth's entries begin, the greatest depth first.
    std::array<std::size_t, most_depths> by_depth{};
    std::iota(by_depth.begin(), by_depth.begin() + static_cast<std::ptrdiff_t>(found), 0);
    std::sort(by_depth.begin(), by_depth.begin() + static_cast<std::ptrdiff_t>(found),
              [&](std::size_t a, std::size_t b) { return depths[a] > depths[b]; });
    std::array<std::size_t, most_depths> next{};
    std::size_t start = 0;
    for (std::size_t rank = 0; rank < found; ++rank) {
        next[by_depth[rank]] = start;
        start += counts[by_depth[rank]];
    }
    dealt.resize(entries.size());
    for (const DepthOrder::Entry& entry : entries) {
        const auto place =
            static_cast<std::size_t>(std::countr_zero(places_of(depths, found, entry.depth)));
        dealt[next[place]++] = entry;
    }
    entries.swap(dealt);
    return true;
}

}  // namespace

// A depth that is not a number would leave the order undefined.
double DepthOrder::depth_of(const Instance& instance) {
    return std::isnan(instance.depth.get()) ? 0 : instance.depth.get();
}

void DepthOrder::drop_removed() {
    const auto removed = [](const Entry& entry) { return entry.instance->removed(); };
    std::erase_if(sorted_, removed);
    std::erase_if(unsorted_, removed);
    std::erase_if(displaced_, removed);
}

const std::vector<DepthOrder::Entry>& DepthOrder::sorted() {
    // Each is found where its old depth put it; one that is not there is still unsorted.
    std::vector<std::size_t> found;
    for (const Entry& displaced : std::exchange(displaced_, {})) {
        const auto place = std::ranges::lower_bound(sorted_, displaced, behind);
        if (place != sorted_.end() && place->instance == displaced.instance) {
            found.push_back(static_cast<std::size_t>(place - sorted_.begin()));
        }
    }
    if (!found.empty()) {
        std::ranges::sort(found);
        const auto [repeated, end] = std::ranges::unique(found);
        found.erase(repeated, end);
        for (const std::size_t index : found)
            unsorted_.push_back(std::exchange(sorted_[index], {}));
        std::erase_if(sorted_, [](const Entry& entry) { return !entry.instance; });
    }

    for (Entry& entry : unsorted_) {
        entry.depth = depth_of(*entry.instance);
        newest_sorted_ = std::max(newest_sorted_, entry.serial);
    }
    if (unsorted_.empty()) return sorted_;
    if (!deal_by_depth(unsorted_, dealt_)) std::ranges::sort(unsorted_, behind);
    // Merged into room that is kept, rather than in place, which asks the heap for a buffer.
    dealt_.resize(sorted_.size() + unsorted_.size());
    std::ranges::merge(sorted_, unsorted_, dealt_.begin(), behind);
    sorted_.swap(dealt_);
    unsorted_.clear();
    return sorted_;
}

}  // namespace platform
