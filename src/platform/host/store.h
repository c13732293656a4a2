#pragma once

#include <memory>
#include <string_view>

namespace platform {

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
};

/// The store of this build: never logged on, with no overlay and nothing to commit.
std::unique_ptr<Store> make_store();

}  // namespace platform
