#include "platform/files/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "platform/data_error.h"
#include "platform/files/disk.h"
#include "platform/files/request_queue.h"

namespace platform {
namespace {

/// One folder or file of a name, and where the name goes on after it. Slashes in a row count as
/// one, as the system counts them.
struct Step {
    std::size_t end;   ///< Of the step: the name up to here is the path walked so far.
    std::size_t next;  ///< Where the next step starts, or npos after the last.
};

Step step_from(std::string_view name, std::size_t start) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    return {end, name.find_first_not_of('/', end)};
}

/// Names are looked at on every read, so they are taken apart without building paths.
bool stays_inside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (std::size_t start = 0; start < name.size();) {
        const Step step = step_from(name, start);
        const std::string_view text = name.substr(start, step.end - start);
        if (text == "." || text == "..") return false;
        start = step.next;
    }
    return true;
}

/// Each folder once in a run: to look through one of many thousand files at every save would cost
/// seconds, and drafts are only left when a game is killed.
class DraftSweeps {
public:
    void once(const std::filesystem::path& folder) {
        const std::lock_guard lock(mutex_);
        if (swept_.insert(folder.string()).second) remove_abandoned_drafts(folder);
    }

private:
    std::mutex mutex_;  // Saves are written on the worker thread, other files on the game's.
    std::set<std::string> swept_;
};

/// A folder that names cannot leave. With an empty path it holds nothing and takes nothing.
class Area {
public:
    enum class Links {
        followed,     ///< The shipped data, which is the game's own.
        kept_inside,  ///< The save area, where files come from anywhere.
    };

    Area(std::string folder, Links links) : folder_(std::move(folder)), links_(links) {}

    bool has(std::string_view name) const {
        std::error_code ignored;
        return admits(name) && !link_out(name) &&
               std::filesystem::is_regular_file(path_of(name), ignored);
    }

    FileResult read(std::string_view name, std::size_t most) const {
        if (folder_.empty()) return {FileStatus::missing, "No such file"};
        int absent = 0;
        if (const auto refused = refusal(name, &absent)) return *refused;
        // Most names are looked for here first and found in the shipped data: the walk that
        // checks for links has already met the first missing part, so nothing need be opened.
        if (absent != 0) return {FileStatus::missing, std::generic_category().message(absent)};
        return read_file(path_of(name), most);
    }

    FileResult write(std::string_view name, std::string_view bytes) {
        if (folder_.empty()) return {FileStatus::failed, "There is no folder for saved games"};
        if (const auto refused = refusal(name)) return *refused;
        const std::string path = path_of(name);
        sweeps_.once(std::filesystem::path(path).parent_path());
        return replace_file(path, bytes);
    }

    FileResult remove(std::string_view name) const {
        if (folder_.empty()) return {FileStatus::missing, "No such file"};
        if (const auto refused = refusal(name)) return *refused;
        return remove_file(path_of(name));
    }

private:
    bool admits(std::string_view name) const { return !folder_.empty() && stays_inside(name); }
    std::string path_of(std::string_view name) const { return folder_ + '/' + std::string(name); }

    std::optional<FileResult> refusal(std::string_view name, int* absent = nullptr) const {
        if (!stays_inside(name)) {
            return FileResult{FileStatus::failed, "Outside the game's folders"};
        }
        if (const auto link = link_out(name, absent)) {
            return FileResult{
                FileStatus::failed,
                fmt::format("\"{}\" is a link that leads out of the save area", *link)};
        }
        return std::nullopt;
    }

    /// The first part of the name that is a link to outside the area, or to nothing. Where a part
    /// is not there, `absent` (if given) takes the reason.
    std::optional<std::string> link_out(std::string_view name, int* absent = nullptr) const {
        if (links_ == Links::followed) return std::nullopt;
        std::error_code error;
        std::string path;
        for (std::size_t start = 0; start < name.size();) {
            const Step step = step_from(name, start);
            start = step.next;
            const std::string_view walked = name.substr(0, step.end);
            path = path_of(walked);
            struct stat status{};
            // What is not there yet is made inside the area.
            if (::lstat(path.c_str(), &status) != 0) {
                if (absent && (errno == ENOENT || errno == ENOTDIR)) *absent = errno;
                return std::nullopt;
            }
            if (!S_ISLNK(status.st_mode)) continue;
            // The area's own place is found at each link met, never kept: the save folder may
            // itself be moved or be a link that is changed while the game runs.
            const std::filesystem::path root = std::filesystem::weakly_canonical(folder_, error);
            // A link to nothing would have its target made wherever it points.
            const std::filesystem::path target = std::filesystem::canonical(path, error);
            const std::filesystem::path within = target.lexically_relative(root);
            if (error || within.empty() || *within.begin() == "..") return std::string(walked);
        }
        return std::nullopt;
    }

    std::string folder_;
    Links links_;
    DraftSweeps sweeps_;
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
    /// Of direct writes and removals, made on the game's thread only.
    std::uint64_t changes = 0;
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

    FileResult read(std::string_view name, std::size_t most) const {
        if (is_unwritten(name)) return {.bytes = unwritten.find(name)->second};
        FileResult saved = saves.read(name, most);
        if (saved.status == FileStatus::missing) return shipped.read(name, most);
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
    : state_(new State{Area(data_folder, Area::Links::followed),
                       Area(save_folder, Area::Links::kept_inside), timing}) {}

Files::~Files() = default;

bool Files::exists(std::string_view name) const {
    state_->settle(name);
    return state_->is_unwritten(name) || state_->saves.has(name) || state_->shipped.has(name);
}

FileResult Files::read(std::string_view name, std::size_t most) const {
    state_->settle(name);
    return state_->read(name, most);
}

FileResult Files::read_shipped(std::string_view name, std::size_t most) const {
    return state_->shipped.read(name, most);
}

std::string Files::require(std::string_view name, std::size_t most) const {
    FileResult file = read(name, most);
    if (!file) throw DataError(std::string(name), file.error);
    return std::move(file.bytes);
}

FileResult Files::write(std::string_view name, std::string_view bytes) {
    state_->settle(name);
    ++state_->changes;
    return state_->write(name, bytes);
}

FileResult Files::remove(std::string_view name) {
    state_->settle(name);
    ++state_->changes;
    FileResult result = state_->saves.remove(name);
    if (result.status != FileStatus::failed) state_->forget(name);
    return result;
}

std::uint64_t Files::changes() const {
    return state_->changes;
}

RequestId Files::request_save(std::string_view name, std::string bytes) {
    return state_->requests.add(
        [&state = *state_, file = in_request_folder(name), bytes = std::move(bytes)] {
            return state.write_or_keep(file, bytes);
        });
}

RequestId Files::request_load(std::string_view name, std::size_t most) {
    return state_->requests.add([&state = *state_, file = in_request_folder(name), most] {
        return state.read(file, most);
    });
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
