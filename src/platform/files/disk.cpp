#include "platform/files/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fmt/core.h>

#include "platform/data_error.h"

namespace platform {
namespace {

constexpr mode_t new_file_mode = 0666;  // Less the user's umask.
constexpr std::size_t read_size = 65536;
constexpr std::string_view draft_extension = ".tmp";

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, new_file_mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (is_open()) ::close(descriptor_);
    }

    bool is_open() const { return descriptor_ >= 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }

    bool read_all(std::string& bytes) const {
        // Growing a map's few megabytes step by step costs more than reading them.
        if (struct stat status{}; ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
            bytes.reserve(static_cast<std::size_t>(status.st_size));
        }
        std::array<char, read_size> buffer{};
        while (true) {
            const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(buffer.data(), count);
        }
    }

    bool write_all(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int descriptor_;
};

std::error_code last_error() {
    return {errno, std::generic_category()};
}

FileResult failure(std::error_code error) {
    return {FileStatus::failed, error.message()};
}

FileResult failure_to_find(std::error_code error) {
    const bool missing =
        error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return {missing ? FileStatus::missing : FileStatus::failed, error.message()};
}

std::error_code write_synced(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open() || !file.write_all(bytes) || !file.sync()) return last_error();
    return {};
}

/// Whether a name is "NAME.PID.tmp", of a process that is no more.
bool is_abandoned_draft(const std::filesystem::path& path) {
    const std::string owner = path.stem().extension();
    if (path.extension() != draft_extension || owner.empty()) return false;
    pid_t process = 0;
    const char* const end = owner.data() + owner.size();
    const bool numbered = std::from_chars(owner.data() + 1, end, process).ptr == end;
    return numbered && process > 0 && ::kill(process, 0) != 0 && errno == ESRCH;
}

/// A game that is killed in the middle of a save cannot clear up after itself.
void remove_abandoned_drafts(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator file(folder, error), end; file != end;
         file.increment(error)) {
        if (is_abandoned_draft(file->path())) ::unlink(file->path().c_str());
    }
}

}  // namespace

FileResult read_file(const std::string& path) {
    FileResult result;
    const OpenFile file(path, O_RDONLY);
    if (!file.is_open() || !file.read_all(result.bytes)) return failure_to_find(last_error());
    return result;
}

std::string require_file(const std::string& path) {
    FileResult file = read_file(path);
    if (!file) throw DataError(path, file.error);
    return std::move(file.bytes);
}

FileResult replace_file(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    if (!error) std::filesystem::create_directories(folder, error);
    if (error) return failure(error);
    remove_abandoned_drafts(folder);

    // The process id keeps two running games out of each other's drafts.
    const std::string draft = fmt::format("{}.{}{}", path, ::getpid(), draft_extension);
    error = write_synced(draft, bytes);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        return failure(error);
    }

    // Makes the rename outlast a power cut. The file is in place even where a folder cannot sync.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
    return {};
}

FileResult remove_file(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return failure_to_find(last_error());
    return {};
}

}  // namespace platform
