#include "platform/objects/depth_order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

namespace platform {
namespace {

// An object rather than a function, so that the sorts and searches take it in.
constexpr auto behind = [](const DepthOrder::Entry& a, const DepthOrder::Entry& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
};

/// A burst of effects comes oldest first and at only a few depths. Such entries are dealt out
/// depth by depth, each keeping its place among those of its depth, which is their sorted order
/// with no sort. False, and nothing moved, for any others.
bool deal_by_depth(std::vector<DepthOrder::Entry>& entries, std::vector<DepthOrder::Entry>& dealt) {
    constexpr std::size_t most_depths = 8;
    if (!std::ranges::is_sorted(entries, {}, &DepthOrder::Entry::serial)) return false;
    std::array<double, most_depths> depths{};
    std::size_t count = 0;
    for (const DepthOrder::Entry& entry : entries) {
        const auto known = depths.begin() + static_cast<std::ptrdiff_t>(count);
        if (std::find(depths.begin(), known, entry.depth) != known) continue;
        if (count == most_depths) return false;
        depths[count++] = entry.depth;
    }
    const auto known = depths.begin() + static_cast<std::ptrdiff_t>(count);
    std::sort(depths.begin(), known, std::greater());
    dealt.clear();
    for (auto depth = depths.begin(); depth != known; ++depth) {
        for (const DepthOrder::Entry& entry : entries) {
            if (entry.depth == *depth) dealt.push_back(entry);
        }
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
    if (!deal_by_depth(unsorted_, dealt_)) std::ranges::sort(unsorted_, behind);
    const auto newcomers = sorted_.insert(sorted_.end(), unsorted_.begin(), unsorted_.end());
    std::inplace_merge(sorted_.begin(), newcomers, sorted_.end(), behind);
    unsorted_.clear();
    return sorted_;
}

}  // namespace platform
