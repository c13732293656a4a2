#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>

#include <AL/alc.h>

#include "platform/audio/channel.h"
#include "platform/audio/cue.h"

namespace platform {

/// An OpenAL device and what plays on it. For one thread only; decoding throws DataError.
class Mixer {
public:
    /// The system's speakers. Null when there are none. May take seconds.
    static std::unique_ptr<Mixer> open_speakers();
    /// A device that mixes only into `render`.
    static std::unique_ptr<Mixer> open_loopback(int rate);

    void follow(const Cues& cues);
    /// Refills the streams and lets go of what has ended. Call it many times a second.
    void feed();
    /// Loopback only: left and right samples in turn.
    void render(std::span<float> samples);

private:
    struct Close {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    static std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes);
    void start(std::uint32_t serial, const Cue& cue);
    /// Whether it was a song.
    bool close(std::uint32_t serial);
    const SampleBuffer& effect(const SoundInfo& sound);
    /// Lets go of the effects played longest ago, but not `kept` or those that play, until the
    /// rest fit in the budget.
    void make_room_beside(const SoundInfo& kept);
    /// After a song has closed, or once effects as large as their budget have been let go since
    /// the last time.
    void give_back_memory_if_due(bool song_closed);

    struct Effect {
        SampleBuffer samples;
        std::uint32_t last_started = 0;  ///< The serial of its newest voice.
    };

    // Each of these needs the ones above it while it is being destroyed.
    std::unique_ptr<ALCdevice, Close> device_;
    std::unique_ptr<ALCcontext, Close> context_;
    std::unordered_map<const SoundInfo*, Effect> effects_;
    std::size_t effect_bytes_ = 0;
    std::size_t let_go_bytes_ = 0;  ///< Of effects, since memory was last given back.
    std::map<std::uint32_t, Channel> channels_;
    std::uint32_t newest_serial_ = 0;
};

}  // namespace platform
