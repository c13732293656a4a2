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

/// Whether the voice has only played on since the cue before. The output keeps its own time, so
/// it need not hear of that at once.
inline bool only_played_on(const Cue& before, const Cue& now) {
    return before.sound == now.sound && before.loop == now.loop && before.paused == now.paused &&
           before.stopped == now.stopped && before.gain == now.gain && before.pitch == now.pitch &&
           before.seeks == now.seeks;
}

/// How soon the output must hear of a voice's cue.
enum class News {
    none,     ///< It only played on.
    in_time,  ///< Its gain or its pitch alone changed, which the mixer takes in once a turn.
    at_once,  ///< It began, stopped, paused, jumped or was given another sound.
};

inline News news_in(const Cue& before, const Cue& now) {
    if (only_played_on(before, now)) return News::none;
    const bool turned = before.sound == now.sound && before.loop == now.loop &&
                        before.paused == now.paused && before.stopped == now.stopped &&
                        before.seeks == now.seeks;
    return turned ? News::in_time : News::at_once;
}

/// By the voice's serial, which is the order in which they began.
using Cues = std::map<std::uint32_t, Cue>;

}  // namespace platform
