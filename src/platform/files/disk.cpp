#include "platform/files/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fmt/core.h>

#include "platform/data_error.h"

namespace platform {
namespace {

constexpr mode_t new_file_mode = 0666;  // Less the user's umask.
constexpr std::size_t read_size = 65536;
constexpr std::string_view draft_extension = ".tmp";

std::error_code last_error() {
    return {errno, std::generic_category()};
}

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

    /// Fails for a file of more than `most` bytes, or one that grows past them while it is read.
    /// `size` is what the file held when it was looked at.
    bool read_all(std::string& bytes, std::size_t most, std::size_t size) const {
        // Straight into the string, sized by the file with a byte to spare to meet its end: a
        // buffer of its own would be cleared at every read, which costs more than a small file.
        size = std::min(size, most);
        std::size_t chunk = size + 1;
        // The spare bytes let the scanner pad the text where it lies instead of copying it.
        bytes.reserve(size + spare_capacity);
        while (true) {
            const std::size_t filled = bytes.size();
            bytes.resize(filled + chunk);
            const ssize_t count = ::read(descriptor_, bytes.data() + filled, chunk);
            bytes.resize(filled + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (bytes.size() > most) {
                errno = EFBIG;
                return false;
            }
            // A short read is nearly always the end, which the next byte shows.
            if (count > 0) chunk = static_cast<std::size_t>(count) == chunk ? read_size : 1;
        }
    }

    /// Of a regular file that is no larger than `most`, or else why not. Otherwise `size` takes
    /// its size.
    std::optional<std::string> unreadable(std::size_t most, std::size_t& size) const {
        struct stat status{};
        if (::fstat(descriptor_, &status) != 0) return last_error().message();
        if (!S_ISREG(status.st_mode)) return "it is not a regular file";
        size = static_cast<std::size_t>(status.st_size);
        if (size > most) {
            return fmt::format("it is larger than the {} bytes that such a file may have", most);
        }
        return std::nullopt;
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

FileResult failure(std::error_code error) {
    return {FileStatus::failed, error.message()};
}

FileResult failure_to_find(std::error_code error) {
    const bool missing =
        error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return {missing ? FileStatus::missing : FileStatus::failed, error.message()};
}

/// A draft is made anew, so that a link planted at its name cannot send the bytes elsewhere.
std::error_code write_synced(const std::string& path, std::string_view bytes) {
    constexpr int new_draft = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    std::optional<OpenFile> file(std::in_place, path, new_draft);
    // Whatever stands at this game's own draft name is left over, or planted: the name goes, and
    // never what a link there leads to.
    if (!file->is_open() && errno == EEXIST && ::unlink(path.c_str()) == 0) {
        file.emplace(path, new_draft);
    }
    if (!file->is_open() || !file->write_all(bytes) || !file->sync()) return last_error();
    return {};
}

/// Of a name "NAME.PID.tmp", the process. Nothing for any other name.
std::optional<pid_t> draft_owner(std::string_view name) {
    if (!name.ends_with(draft_extension)) return std::nullopt;
    name.remove_suffix(draft_extension.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    pid_t process = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + dot + 1, end, process);
    if (error != std::errc() || stop != end || process <= 0) return std::nullopt;
    return process;
}

bool has_ended(pid_t process) {
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

FileResult read_file(const std::string& path, std::size_t most) {
    FileResult result;
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.is_open()) return failure_to_find(last_error());
    std::size_t size = 0;
    if (const auto problem = file.unreadable(most, size)) return {FileStatus::failed, *problem};
    if (!file.read_all(result.bytes, most, size)) return failure(last_error());
    return result;
}

std::string require_file(const std::string& path, std::size_t most) {
    FileResult file = read_file(path, most);
    if (!file) throw DataError(path, file.error);
    return std::move(file.bytes);
}

FileResult replace_file(const std::string& path, std::string_view bytes) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    if (!error) std::filesystem::create_directories(folder, error);
    if (error) return failure(error);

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

void remove_abandoned_drafts(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator file(folder, error), end; file != end;
         file.increment(error)) {
        // The name first: it costs no call to the system, and almost every file fails it.
        const auto owner = draft_owner(file->path().filename().native());
        if (!owner) continue;
        struct stat status{};
        const bool ours = ::lstat(file->path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                          status.st_uid == ::geteuid();
        if (ours && has_ended(*owner)) ::unlink(file->path().c_str());
    }
}

}  // namespace platform
