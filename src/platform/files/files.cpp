#include "platform/files/files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/data_error.h"
#include "platform/files/disk.h"
#include "platform/files/request_queue.h"

namespace platform {
namespace {

bool stays_inside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(name);
    return std::none_of(path.begin(), path.end(), [](const auto& step) {
        return step.empty() || step == "." || step == "..";
    });
}

/// A folder that names cannot leave. With an empty path it holds nothing and takes nothing.
class Area {
public:
    explicit Area(std::string folder) : folder_(std::move(folder)) {}

    bool has(std::string_view name) const {
        std::error_code ignored;
        return admits(name) && std::filesystem::is_regular_file(path_of(name), ignored);
    }

    FileResult read(std::string_view name) const {
        if (folder_.empty()) return {FileStatus::missing, "No such file"};
        return admits(name) ? read_file(path_of(name)) : refusal();
    }

    FileResult write(std::string_view name, std::string_view bytes) const {
        if (folder_.empty()) return {FileStatus::failed, "There is no folder for saved games"};
        return admits(name) ? replace_file(path_of(name), bytes) : refusal();
    }

    FileResult remove(std::string_view name) const {
        if (folder_.empty()) return {FileStatus::missing, "No such file"};
        return admits(name) ? remove_file(path_of(name)) : refusal();
    }

private:
    static FileResult refusal() { return {FileStatus::failed, "Outside the game's folders"}; }
    bool admits(std::string_view name) const { return !folder_.empty() && stays_inside(name); }
    std::string path_of(std::string_view name) const { return folder_ + '/' + std::string(name); }

    std::string folder_;
};

std::string in_request_folder(std::string_view name) {
    return std::string(Files::request_folder).append(name);
}

}  // namespace

struct Files::State {
    Area shipped;
    Area saves;
    Timing timing;
    /// Requested saves that the disk has not taken. Touch it only from a request, or when settled.
    std::map<std::string, std::string, std::less<>> unwritten;
    RequestQueue requests;  // Last, so that it finishes while the rest still stands.

    /// A direct use of a file must not overtake a request for it.
    void settle(std::string_view name) {
        if (name.starts_with(request_folder)) requests.wait_until_idle();
    }

    bool is_unwritten(std::string_view name) const {
        return name.starts_with(request_folder) && unwritten.contains(name);
    }

    void forget(std::string_view name) {
        if (is_unwritten(name)) unwritten.erase(unwritten.find(name));
    }

    FileResult read(std::string_view name) const {
        if (is_unwritten(name)) return {.bytes = unwritten.find(name)->second};
        FileResult saved = saves.read(name);
        if (saved.status == FileStatus::missing) return shipped.read(name);
        return saved;
    }

    FileResult write(std::string_view name, std::string_view bytes) {
        FileResult result = saves.write(name, bytes);
        if (result) forget(name);
        return result;
    }

    FileResult write_or_keep(const std::string& name, const std::string& bytes) {
        FileResult result = write(name, bytes);
        if (!result && stays_inside(name)) unwritten[name] = bytes;
        return result;
    }
};

Files::Files(const std::string& data_folder, const std::string& save_folder, Timing timing)
    : state_(new State{Area(data_folder), Area(save_folder), timing}) {}

Files::~Files() = default;

bool Files::exists(std::string_view name) const {
    state_->settle(name);
    return state_->is_unwritten(name) || state_->saves.has(name) || state_->shipped.has(name);
}

FileResult Files::read(std::string_view name) const {
    state_->settle(name);
    return state_->read(name);
}

std::string Files::require(std::string_view name) const {
    FileResult file = read(name);
    if (!file) throw DataError(std::string(name), file.error);
    return std::move(file.bytes);
}

FileResult Files::write(std::string_view name, std::string_view bytes) {
    state_->settle(name);
    return state_->write(name, bytes);
}

FileResult Files::remove(std::string_view name) {
    state_->settle(name);
    FileResult result = state_->saves.remove(name);
    if (result.status != FileStatus::failed) state_->forget(name);
    return result;
}

RequestId Files::request_save(std::string_view name, std::string bytes) {
    return state_->requests.add(
        [&state = *state_, file = in_request_folder(name), bytes = std::move(bytes)] {
            return state.write_or_keep(file, bytes);
        });
}

RequestId Files::request_load(std::string_view name) {
    return state_->requests.add(
        [&state = *state_, file = in_request_folder(name)] { return state.read(file); });
}

FileResult Files::finish_saves() {
    state_->requests.wait_until_idle();
    FileResult outcome;
    for (const auto& [name, bytes] : std::exchange(state_->unwritten, {})) {
        if (FileResult result = state_->write_or_keep(name, bytes); !result) outcome = result;
    }
    return outcome;
}

std::vector<FileCompletion> Files::take_completions() {
    if (state_->timing == Timing::next_frame) state_->requests.wait_until_idle();
    return state_->requests.take_completions();
}

}  // namespace platform
