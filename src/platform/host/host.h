#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/files/files.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/sprites.h"
#include "platform/host/log.h"
#include "platform/host/store.h"
#include "platform/input/input.h"

namespace platform {

struct HostOptions {
    std::string data_folder;  ///< Empty: no shipped data, for the platform's own tests.
    std::string save_folder;
    /// Off: no sound device, a clock that counts frames and file requests that complete on the next
    /// frame, so that a seed and a list of keys give one exact run.
    bool realtime = false;
    /// With `realtime` off: sound is mixed for `Audio::render`, so that a tool can hear a scripted
    /// run.
    bool record_sound = false;
    std::string language = "en";  ///< The system's two-letter code.
};

/// The machine under the game. It outlives a restart.
struct Host {
    /// Throws DataError.
    explicit Host(HostOptions host_options);

    const HostOptions options;
    Log log;
    Files files;
    Sprites sprites;
    Fonts fonts;
    Audio audio;
    Input input;
    std::unique_ptr<Store> store = make_store();
    /// Told to the player in a message box after the frame. With no window they stay here.
    std::vector<std::string> messages;
    /// Waits for the player to type a line. With no window the suggestion is the answer.
    std::function<std::string(std::string_view question, const std::string& suggestion)> ask =
        [](std::string_view, const std::string& suggestion) { return suggestion; };
};

/// The shipped data, found from the executable's own place. Throws DataError.
std::string find_data_folder();

}  // namespace platform
