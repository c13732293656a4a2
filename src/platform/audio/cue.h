#pragma once

#include <cstdint>
#include <map>

#include "platform/audio/sound_index.h"

namespace platform {

/// How one voice should sound now: all that the bookkeeping tells the output. A voice that reaches
/// its end just gets no more cues, so the output, always a little behind, plays it out in full.
struct Cue {
    const SoundInfo* sound = nullptr;
    bool loop = false;
    bool paused = false;
    bool stopped = false;
    double gain = 1;
    double pitch = 1;
    double position = 0;
    double start = 0;  ///< Where the last seek went.
    int seeks = 0;     ///< A change tells the output to jump.
};

/// By the voice's serial, which is the order in which they began.
using Cues = std::map<std::uint32_t, Cue>;

}  // namespace platform
