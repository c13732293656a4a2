#include "platform/audio/channel.h"

#include <algorithm>
#include <new>
#include <utility>

#include <AL/alext.h>
#include <sys/mman.h>

namespace platform {
namespace {

constexpr double noticeable_delay_seconds = 0.1;

/// A cue may be a frame old when it is read, and skipping that much would blunt a sound's attack.
/// Only after a real delay, such as a device that was slow to open, does the sound catch up.
double entry_point(const Cue& cue) {
    const double delay = cue.position - cue.start;
    return delay >= 0 && delay < noticeable_delay_seconds ? cue.start : cue.position;
}

}  // namespace

DecodingPages::DecodingPages(std::size_t samples) {
    if (samples == 0) return;
    void* pages = mmap(nullptr, samples * sizeof(std::int16_t), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    samples_ = {static_cast<std::int16_t*>(pages), samples};
}

DecodingPages::~DecodingPages() {
    if (!samples_.empty()) munmap(samples_.data(), samples_.size_bytes());
}

void SampleBuffer::fill(SoundFile& file, std::span<std::int16_t> room) {
    const std::span<const std::int16_t> samples = file.read(room);
    bytes_ = samples.size_bytes();
    alBufferData(id_, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(bytes_),
                 file.rate());
}

Channel::Channel(const SampleBuffer& effect, bool loop) : effect_(&effect) {
    open_source();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(effect.id()));
    alSourcei(source_, AL_LOOPING, loop);
}

Channel::Channel(const SoundInfo& song, bool loop) : stream_(std::in_place, song, loop) {
    open_source();
}

Channel::~Channel() {
    alDeleteSources(1, &source_);
}

void Channel::open_source() {
    alGenSources(1, &source_);
    // Straight to the left and right speakers: placing it in a room would change its level.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void Channel::follow(const Cue& cue) {
    // Every change makes the mixer work out the source anew, and most frames change nothing.
    set_if_changed(AL_GAIN, cue.gain, gain_);
    set_if_changed(AL_PITCH, cue.pitch, pitch_);
    if (seeks_followed_ != cue.seeks) {
        seeks_followed_ = cue.seeks;
        jump_to(entry_point(cue));
    }
    // A loop that cannot be heard, such as an engine beyond earshot, is held still, and the mixer
    // works on nothing of it; heard again, it takes up where the game's own clock says it is.
    silent_follows_ = cue.gain > 0 ? 0 : std::min(silent_follows_ + 1, follows_to_fall_silent);
    const bool hushed = cue.loop && silent_follows_ == follows_to_fall_silent;
    if (std::exchange(hushed_, hushed) && !hushed) jump_to(cue.position);
    const ALint state = query(AL_SOURCE_STATE);
    if (cue.paused || hushed) {
        // A voice held still is cued at every feed, while the menu is open or out of earshot, and
        // pausing it again would only take the library's time.
        if (state == AL_PLAYING) alSourcePause(source_);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source_);
    }
}

void Channel::set_if_changed(ALenum property, double wanted, std::optional<float>& held) {
    const auto value = static_cast<float>(wanted);
    if (held == value) return;
    held = value;
    alSourcef(source_, property, value);
}

void Channel::jump_to(double seconds) {
    alSourceRewind(source_);
    if (stream_) {
        alSourcei(source_, AL_BUFFER, AL_NONE);
        stream_->file.seek(seconds);
        fill_queue();
    } else {
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(seconds));
    }
}

void Channel::feed() {
    if (!stream_ || !stream_->has_more()) return;
    const bool ran_dry = query(AL_SOURCE_STATE) == AL_STOPPED;
    std::array<ALuint, stream_buffers> played{};
    alSourceUnqueueBuffers(source_, query(AL_BUFFERS_PROCESSED), played.data());
    fill_queue();
    if (ran_dry) alSourcePlay(source_);
}

void Channel::fill_queue() {
    if (!stream_) return;
    Stream& stream = *stream_;
    for (int queued = query(AL_BUFFERS_QUEUED); queued < stream_buffers; ++queued) {
        if (!stream.has_more()) return;
        if (stream.file.at_end()) stream.file.seek(0);
        SampleBuffer& buffer = stream.ring[stream.next];
        stream.next = (stream.next + 1) % stream_buffers;
        buffer.fill(stream.file, stream.decoded);
        const ALuint id = buffer.id();
        alSourceQueueBuffers(source_, 1, &id);
    }
}

bool Channel::finished() const {
    if (stream_ && stream_->has_more()) return false;
    return query(AL_SOURCE_STATE) == AL_STOPPED;
}

ALint Channel::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace platform
