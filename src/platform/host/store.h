#pragma once

#include <memory>
#include <string_view>

namespace platform {

/// How a console presents a save or a load to its player.
struct SaveGroup {
    std::string_view name;
    int savepadindex = 0;  ///< The gamepad of the player who owns the file.
    bool showdialog = false;
    std::string_view slottitle;
    std::string_view subtitle;
};

/// What a storefront or a console offers: achievements, an overlay, storage that needs a commit.
class Store {
public:
    virtual ~Store() = default;

    /// Signs in with the client id and secret of the build.
    virtual void start() = 0;
    /// Once a frame.
    virtual void update() = 0;
    virtual bool logged_on() const = 0;
    virtual bool statistics_ready() const = 0;
    virtual bool has_achievement(std::string_view id) const = 0;
    virtual void unlock_achievement(std::string_view id) = 0;
    virtual bool overlay_open() const = 0;
    virtual void mount_storage() = 0;
    virtual void commit_storage() = 0;
    /// Applies to the file request that follows.
    virtual void begin_save_group(const SaveGroup& group) = 0;
};

/// The store of this build: never logged on, with no overlay and nothing to commit.
std::unique_ptr<Store> make_store();

}  // namespace platform
