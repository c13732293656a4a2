#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/cue.h"

namespace platform {

/// Where one playing of a sound has got to. It knows nothing of any device.
class VoiceState {
public:
    VoiceState(Voice voice, const SoundInfo& sound, const Playback& playback);

    Voice voice() const { return voice_; }
    int priority() const { return priority_; }
    /// Its gain is the voice's alone.
    const Cue& cue() const { return cue_; }
    bool at_end() const;

    void advance(double seconds);
    void set_paused(bool paused) { cue_.paused = paused; }
    void fade(double gain, double seconds);
    void set_pitch(double pitch);
    void seek(double seconds);

private:
    void advance_fade(double seconds);
    void move_to(double seconds);

    Voice voice_;
    int priority_;
    Cue cue_;
    double fade_target_ = 0;
    double fade_seconds_left_ = 0;
};

}  // namespace platform
