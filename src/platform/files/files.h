#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using RequestId = int;

enum class FileStatus { ok, missing, failed };

/// More than any file of the game's holds. A read of a kind of file may set a lower limit.
inline constexpr std::size_t largest_file = std::size_t{64} << 20;
/// The room a read leaves after a file's bytes, so that a scanner can read a large file where it
/// lies rather than copying it.
inline constexpr std::size_t spare_capacity = 64;

struct FileResult {
    FileStatus status = FileStatus::ok;
    std::string error;  ///< For people, when the status is not `ok`.
    std::string bytes;  ///< What a read gave.

    explicit operator bool() const { return status == FileStatus::ok; }
};

/// The end of a background save or load.
struct FileCompletion {
    RequestId id = 0;
    FileResult result;
};

/// Whole files. Reads look in the save area first, then in the shipped data; writes go to the save
/// area only, through a temporary file that is synced and renamed, so a file is always whole.
/// A name is relative, with "/" between folders; one that would leave the area fails, and so does
/// one that passes through a link leading out of the save area. Only regular files are read.
class Files {
public:
    enum class Timing {
        threaded,    ///< Requests complete when the worker thread has done them.
        next_frame,  ///< Requests complete at the next `take_completions`, for exact runs.
    };

    /// Background requests work in this folder of the save area.
    static constexpr std::string_view request_folder = "default/";

    Files(const std::string& data_folder, const std::string& save_folder, Timing timing);
    /// Finishes every request first.
    ~Files();

    bool exists(std::string_view name) const;
    /// A file of more than `most` bytes is refused unread.
    FileResult read(std::string_view name, std::size_t most = largest_file) const;
    /// Only the shipped copy, for when the saved one is of no use.
    FileResult read_shipped(std::string_view name, std::size_t most = largest_file) const;
    /// For a file the game cannot do without. Throws DataError.
    std::string require(std::string_view name, std::size_t most = largest_file) const;
    /// Makes the folders that the name needs.
    [[nodiscard]] FileResult write(std::string_view name, std::string_view bytes);
    /// From the save area, after any request still under way.
    [[nodiscard]] FileResult remove(std::string_view name);
    /// Goes up with each `write` and `remove`, whether or not it worked. While it stays the same, a
    /// file outside the request folder reads as it did, unless something besides the game has
    /// changed it, so that what was made of it can be kept without a visit to the disk.
    std::uint64_t changes() const;

    /// Requests are performed in the order in which they are made. A save that fails says so, but
    /// reads give its bytes from then on, so that a game with no room on the disk can go on.
    RequestId request_save(std::string_view name, std::string bytes);
    RequestId request_load(std::string_view name, std::size_t most = largest_file);
    /// Waits for the requests, and tries once more each save that has failed.
    [[nodiscard]] FileResult finish_saves();
    /// The engine calls this between frames and hands each completion to the instances.
    std::vector<FileCompletion> take_completions();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
