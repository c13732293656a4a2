#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <AL/al.h>

#include "platform/audio/cue.h"
#include "platform/audio/sound_file.h"

namespace platform {

/// Room of its own, straight from the system, in which a whole effect is decoded before OpenAL
/// takes its copy: taken from the heap and freed at once, a block as long as an effect would be a
/// hole there that later blocks fit only in part.
class DecodingPages {
public:
    explicit DecodingPages(std::size_t samples);
    ~DecodingPages();
    DecodingPages(const DecodingPages&) = delete;
    DecodingPages& operator=(const DecodingPages&) = delete;

    std::span<std::int16_t> samples() const { return samples_; }

private:
    std::span<std::int16_t> samples_;
};

/// Decoded sound, held by OpenAL.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &id_); }
    ~SampleBuffer() { alDeleteBuffers(1, &id_); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    ALuint id() const { return id_; }
    /// Takes the file's next frames, as many as `room` holds, decoded there first.
    void fill(SoundFile& file, std::span<std::int16_t> room);
    /// Of what it last took.
    std::size_t bytes() const { return bytes_; }

private:
    ALuint id_ = 0;
    std::size_t bytes_ = 0;
};

/// One voice on an OpenAL source. It is silent until it follows its first cue.
class Channel {
public:
    /// Plays an effect that is in memory whole.
    Channel(const SampleBuffer& effect, bool loop);
    /// Streams a song from its file.
    Channel(const SoundInfo& song, bool loop);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void follow(const Cue& cue);
    bool plays(const SampleBuffer& effect) const { return effect_ == &effect; }
    /// Keeps a stream's queue full.
    void feed();
    bool finished() const;
    bool streams() const { return stream_.has_value(); }

private:
    /// Together about three quarters of a second: what the disk may stall unheard.
    static constexpr int stream_buffers = 8;
    static constexpr sf_count_t stream_buffer_frames = 4096;

    /// A ring of buffers: the source gives them back in the order in which they were queued.
    struct Stream {
        Stream(const SoundInfo& song, bool loops) : file(song), loop(loops) {}
        bool has_more() const { return loop || !file.at_end(); }

        SoundFile file;
        bool loop;
        std::array<SampleBuffer, stream_buffers> ring;
        int next = 0;
        /// Where each buffer is decoded, kept for the next: some ten are filled a second.
        std::vector<std::int16_t> decoded = std::vector<std::int16_t>(2 * stream_buffer_frames);
    };

    void open_source();
    void set_if_changed(ALenum property, double wanted, std::optional<float>& held);
    void jump_to(double seconds);
    void fill_queue();
    ALint query(ALenum property) const;

    const SampleBuffer* effect_ = nullptr;
    std::optional<Stream> stream_;
    ALuint source_ = 0;
    std::optional<int> seeks_followed_;
    std::optional<float> gain_;
    std::optional<float> pitch_;
    /// Follows come at most once a frame, so by the third with no gain OpenAL has mixed its own
    /// short fall to silence: held still sooner, a loop cut off at once could click.
    static constexpr int follows_to_fall_silent = 3;
    int silent_follows_ = 0;  ///< In a row, up to that many.
    bool hushed_ = false;     ///< Held still while it could not be heard.
};

}  // namespace platform
