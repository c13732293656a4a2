#include "platform/host/store.h"

namespace platform {
namespace {

/// For a build with no store's library. One that has a library signs in with the build settings in
/// "store_credentials.h", which only this file can include, and must never log them.
class OfflineStore final : public Store {
public:
    void start() override {}
    void update() override {}
    bool logged_on() const override { return false; }
    bool statistics_ready() const override { return false; }
    bool has_achievement(std::string_view /*id*/) const override { return false; }
    void unlock_achievement(std::string_view /*id*/) override {}
    bool overlay_open() const override { return false; }
    void mount_storage() override {}
    void commit_storage() override {}
    void begin_save_group(const SaveGroup& /*group*/) override {}
};

}  // namespace

std::unique_ptr<Store> make_store() {
    return std::make_unique<OfflineStore>();
}

}  // namespace platform
