#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/game.h"
#include "platform/host/store.h"

/// A store that is always ready and keeps every achievement the game unlocks.
struct RecordingStore : platform::Store {
    std::set<std::string, std::less<>> unlocked;

    void start() override {}
    void update() override {}
    bool logged_on() const override { return true; }
    bool statistics_ready() const override { return true; }
    bool has_achievement(std::string_view id) const override { return unlocked.contains(id); }
    void unlock_achievement(std::string_view id) override { unlocked.emplace(id); }
    bool overlay_open() const override { return false; }
    void mount_storage() override {}
    void commit_storage() override {}
    void begin_save_group(const platform::SaveGroup& /*group*/) override {}
};

/// Puts a recording store in the game's host in place of its own.
inline RecordingStore& use_recording_store(Game& game) {
    auto store = std::make_unique<RecordingStore>();
    RecordingStore& kept = *store;
    game.host.store = std::move(store);
    return kept;
}
