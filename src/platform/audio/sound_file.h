#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <sndfile.h>

#include "platform/audio/sound_index.h"

namespace platform {

/// Decodes a sound, always to stereo. Every failure is a DataError that names the file.
class SoundFile {
public:
    explicit SoundFile(const SoundInfo& sound);

    int rate() const { return format_.samplerate; }
    sf_count_t frames() const { return format_.frames; }
    bool at_end() const { return next_frame_ == frames(); }

    void seek(double seconds);
    /// As many frames as `room` holds, left and right samples in turn, into its start; fewer only
    /// at the end. Returns what it wrote.
    std::span<const std::int16_t> read(std::span<std::int16_t> room);

private:
    const SoundInfo& sound_;
    SF_INFO format_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
    sf_count_t next_frame_ = 0;
};

/// Throws DataError unless the file opens and is as long as the index says.
void check_sound_file(const SoundInfo& sound);

}  // namespace platform
