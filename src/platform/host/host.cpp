/*
 * Builds the host from its options and looks for the shipped data beside the running program. The
 * options are moved in first, and the files, sprites, fonts and audio are then made from the
 * host's own copy, so `options` must stay declared ahead of them.
 */
#include "platform/host/host.h"

#include <filesystem>
#include <utility>

#include "platform/data_error.h"

namespace platform {
namespace {

Audio open_audio(const HostOptions& options) {
    // The order of the tests matters: without data there is no sound at all, and `realtime` wins
    // over `record_sound`.
    if (options.data_folder.empty()) return {};
    if (options.realtime) return {options.data_folder, Audio::Output::device};
    return {options.data_folder,
            options.record_sound ? Audio::Output::loopback : Audio::Output::silent};
}

}  // namespace

Host::Host(HostOptions host_options)
    : options(std::move(host_options)),
      files(options.data_folder, options.save_folder,
            options.realtime ? Files::Timing::threaded : Files::Timing::next_frame),
      sprites(options.data_folder),
      fonts(options.data_folder),
      audio(open_audio(options)) {}

std::string find_data_folder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = home / "data";
    // For /opt/bin/game the folders tried are /opt/bin/data, then /opt/share/mechtrel.
    const fs::path installed = home.parent_path() / "share" / "mechtrel";
    for (const fs::path& folder : {built, installed}) {
        if (fs::is_directory(folder, ignored)) return folder;
    }
    throw DataError(installed, "the folder is missing, and so is " + built.string());
}

}  // namespace platform
