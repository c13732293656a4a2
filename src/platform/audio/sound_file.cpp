#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cmath>

#include "platform/data_error.h"

namespace platform {
namespace {

constexpr double length_tolerance_seconds = 0.01;

/// Spreads the mono samples that fill the second half of `samples` over both sides of the whole.
/// Each pair written lies at or before the sample it copies, so none is overwritten unread.
void spread_to_both_sides(std::span<std::int16_t> samples) {
    const std::size_t frames = samples.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::int16_t sample = samples[frames + frame];
        samples[2 * frame] = sample;
        samples[(2 * frame) + 1] = sample;
    }
}

}  // namespace

SoundFile::SoundFile(const SoundInfo& sound)
    : sound_(sound), file_(sf_open(sound.path.c_str(), SFM_READ, &format_), sf_close) {
    if (!file_) throw DataError(sound.path, "it is missing or is not a sound");
    if (format_.channels > 2) throw DataError(sound.path, "it has more than two channels");
    const double seconds = static_cast<double>(frames()) / rate();
    if (frames() <= 0 || std::abs(seconds - sound.seconds) > length_tolerance_seconds) {
        throw DataError(sound.path, "it is not of the expected length");
    }
}

void SoundFile::seek(double seconds) {
    const auto frame = std::clamp<sf_count_t>(std::llround(seconds * rate()), 0, frames());
    const bool must_move = frame != next_frame_ && frame != frames();
    if (must_move && sf_seek(file_.get(), frame, SEEK_SET) < 0) {
        throw DataError(sound_.path, "it is damaged");
    }
    next_frame_ = frame;
}

std::span<const std::int16_t> SoundFile::read(std::span<std::int16_t> room) {
    const auto wanted = static_cast<sf_count_t>(room.size() / 2);
    const sf_count_t count = std::min(wanted, frames() - next_frame_);
    // A mono sound is read into the second half and spread out where it lies, so that a long
    // effect is not held twice while it is decoded.
    const bool mono = format_.channels == 1;
    const std::span<std::int16_t> samples = room.first(static_cast<std::size_t>(count) * 2);
    if (sf_readf_short(file_.get(), samples.data() + (mono ? count : 0), count) != count) {
        throw DataError(sound_.path, "it breaks off before its end");
    }
    next_frame_ += count;
    if (mono) spread_to_both_sides(samples);
    return samples;
}

void check_sound_file(const SoundInfo& sound) {
    const SoundFile opened(sound);
}

}  // namespace platform
